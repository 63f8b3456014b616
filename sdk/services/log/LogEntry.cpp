/*
 * Converts log entries to and from the text a store keeps: SerializeData joins JSON and level with
 * a comma, while FromSource takes the two as separate strings.
 */
#include "sdk/services/log/LogEntry.h"

#include "sdk/foundation/json/Json.h"
#include "sdk/foundation/json/JsonObject.h"
#include "sdk/foundation/results/Preconditions.h"

namespace Qavix::Qdk::Services::Log {

using Qavix::Core::Preconditions;
namespace Json = Qavix::Core::Json;

LogEntry::LogEntry(std::string level, std::map<std::string, std::string> entry)
    : _level(std::move(level)), _entry(std::move(entry)) {
  Preconditions::False(_level.empty(), "string.IsNullOrEmpty(level)");
}

LogEntry LogEntry::FromSource(const std::string& source, const std::string& level) {
  bool ok = Preconditions::False(source.empty(), "string.IsNullOrEmpty(source)");
  ok &= static_cast<bool>(Preconditions::False(level.empty(), "string.IsNullOrEmpty(level)"));
  LogEntry entry;
  // Set before the checks, so an empty or unreadable source still yields an entry with its level
  // and no fields.
  entry._level = level;
  if (!ok) return entry;
  try {
    const Json::JsonValue value = Json::Deserialize(source);
    if (const auto* object = value.Object()) {
      for (const auto& [key, v] : *object) {
        if (const auto* text = v.AsString()) entry._entry[key] = *text;
      }
    }
  } catch (const std::exception&) {
    // A damaged stored line gives an entry without fields rather than losing the rest of the file.
  }
  return entry;
}

std::string LogEntry::SerializeData() const {
  Json::JsonObject object;
  // The map iterates in key order, so equal fields give equal text, which operator== relies on.
  // Field a=x at level info gives {"a":"x"},info.
  for (const auto& [key, value] : _entry) object.Set(key, value);
  return Json::Serialize(Json::JsonValue(std::move(object))) + "," + _level;
}

}  // namespace Qavix::Qdk::Services::Log
