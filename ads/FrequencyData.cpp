/*
 * Parses the interstitial rules strictly: one unreadable element rejects the whole text.
 */
#include "ads/FrequencyData.h"

#include "sdk/foundation/json/Json.h"

#include <limits>

namespace Json = Qavix::Core::Json;

namespace {

// An integer field; a missing or null one reads as 0, anything else that is not a whole number in
// int range makes the text unreadable.
bool ReadInt(const Json::JsonObject& object, std::string_view key, int& out) {
  const Json::JsonValue* value = object.Find(key);
  out = 0;
  if (!value || value->IsNull()) { return true; }
  if (const int64_t* number = value->AsLong()) {
    // Checked before the cast, so 3000000000 is refused and does not turn into a different int.
    if (*number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max()) { return false; }
    out = static_cast<int>(*number);
    return true;
  }
  return false;
}

}  // namespace

std::optional<FrequencyDataWrapper> FrequencyDataWrapper::FromJson(const std::string& text) {
  Json::JsonValue root;
  try {
    root = Json::Deserialize(text);
  } catch (const std::exception&) { return std::nullopt; }
  const Json::JsonObject* object = root.Object();
  if (!object) { return std::nullopt; }
  FrequencyDataWrapper wrapper;
  const Json::JsonValue* list = object->Find("frequency");
  // An absent or null list is valid and gives no rules, unlike nullopt, which marks an unreadable
  // text.
  if (!list || list->IsNull()) { return wrapper; }
  const Json::JsonArray* rules = list->Array();
  if (!rules) { return std::nullopt; }
  for (const Json::JsonValue& element : *rules) {
    const Json::JsonObject* rule = element.Object();
    FrequencyData data;
    // Skipping a bad element would move the later rules to earlier days. A rule {"ad":2} is
    // accepted and reads as ad 2, game 0.
    if (!rule || !ReadInt(*rule, "ad", data.ad) || !ReadInt(*rule, "game", data.game)) { return std::nullopt; }
    wrapper.frequency.push_back(data);
  }
  return wrapper;
}
