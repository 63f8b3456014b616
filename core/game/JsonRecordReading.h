#pragma once

// Reading the game's stored JSON records field by field: a missing key leaves its field as it is,
// a null list reads empty, and a value of the wrong kind (or a whole number outside the field's
// range) fails the record, so a damaged record is refused as a whole.

#include "sdk/foundation/json/Json.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace JsonRecordReading {

namespace Json = Qavix::Core::Json;

// Null for a text that is no JSON document (the empty text included).
inline Json::JsonValue Parse(std::string_view text) {
  if (text.empty()) { return Json::JsonValue(); }
  try {
    return Json::Deserialize(text);
  } catch (...) {
    return Json::JsonValue();  // malformed numbers raise; the text is simply unreadable
  }
}

// A whole number in [low, high]; one written with a zero fraction counts.
inline bool ReadWhole(const Json::JsonValue& value, std::int64_t low, std::int64_t high, std::int64_t& out) {
  if (const std::int64_t* whole = value.AsLong()) {
    out = *whole;
  } else if (const double* real = value.AsDouble();
             real && std::isfinite(*real) && std::floor(*real) == *real && std::fabs(*real) < 9.0e18) {
    out = static_cast<std::int64_t>(*real);
  } else {
    return false;
  }
  return out >= low && out <= high;
}

inline bool ReadInt(const Json::JsonValue& value, int& out) {
  std::int64_t whole = 0;
  if (!ReadWhole(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), whole)) { return false; }
  out = static_cast<int>(whole);
  return true;
}

// One field of an object: an absent key (or a null text) keeps `out`; a value of another kind fails.
inline bool ReadTextField(const Json::JsonObject& object, std::string_view key, std::string& out) {
  const Json::JsonValue* value = object.Find(key);
  if (!value || value->IsNull()) { return true; }
  const std::string* text = value->AsString();
  if (!text) { return false; }
  out = *text;
  return true;
}

inline bool ReadIntField(const Json::JsonObject& object, std::string_view key, int& out) {
  const Json::JsonValue* value = object.Find(key);
  return !value || ReadInt(*value, out);
}

inline bool ReadFlagField(const Json::JsonObject& object, std::string_view key, bool& out) {
  const Json::JsonValue* value = object.Find(key);
  if (!value) { return true; }
  const bool* flag = value->AsBool();
  if (!flag) { return false; }
  out = *flag;
  return true;
}

// Calls read(item) for each element of the list under `key`; an absent or null list reads empty.
template <typename Read>
bool ReadList(const Json::JsonObject& parent, std::string_view key, Read read) {
  const Json::JsonValue* value = parent.Find(key);
  if (!value || value->IsNull()) { return true; }
  const Json::JsonArray* list = value->Array();
  if (!list) { return false; }
  for (const Json::JsonValue& item : *list) {
    if (!read(item)) { return false; }
  }
  return true;
}

// Calls read(object) for each element of a list of objects under `key`.
template <typename Read>
bool ReadObjectList(const Json::JsonObject& parent, std::string_view key, Read read) {
  return ReadList(parent, key, [&read](const Json::JsonValue& item) {
    const Json::JsonObject* object = item.Object();
    return object && read(*object);
  });
}

// The record read from a text's root object; none for a text that is no object or a record that
// fails.
template <typename Record, typename Read>
std::optional<Record> ReadDocument(std::string_view text, Read read) {
  const Json::JsonValue document = Parse(text);
  const Json::JsonObject* root = document.Object();
  if (!root) { return std::nullopt; }
  Record record{};
  if (!read(*root, record)) { return std::nullopt; }
  return record;
}

// A JSON list of the items, each written by `write`.
template <typename Item, typename Write>
Json::JsonValue ListOf(const std::vector<Item>& items, Write write) {
  auto list = std::make_shared<Json::JsonArray>();
  list->reserve(items.size());
  for (const Item& item : items) { list->emplace_back(write(item)); }
  return Json::JsonValue(std::move(list));
}

}  // namespace JsonRecordReading
