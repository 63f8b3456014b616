/*
 * Converts catalogue and state text into records, and states back into text. Both public readers
 * hand ReadListDocument a function that fills one record, and it returns either the complete
 * vector or nullopt. The field readers share one convention: false means an unusable value, so the
 * first failure ends the && chain and fails the whole document. WriteStates spells its keys
 * separately from ReadStates, so the two must change together; a key that no longer matches counts
 * as absent and silently leaves the default.
 */
#include "customization/CustomizationItemState.h"

#include "core/game/JsonRecordReading.h"
#include "sdk/foundation/json/Json.h"

#include <memory>

namespace Json = Qavix::Core::Json;

namespace {

using JsonRecordReading::Parse;
using JsonRecordReading::ReadInt;
using JsonRecordReading::ReadList;
using JsonRecordReading::ReadObjectList;

// Absent keys keep the field; a value of the wrong kind fails the record.
bool ReadIntField(const Json::JsonObject& object, std::string_view key, int& field) {
  const Json::JsonValue* value = object.Find(key);
  return !value || ReadInt(*value, field);
}

bool ReadBoolField(const Json::JsonObject& object, std::string_view key, bool& field) {
  const Json::JsonValue* value = object.Find(key);
  if (!value) { return true; }
  const bool* flag = value->AsBool();
  if (!flag) { return false; }
  field = *flag;
  return true;
}

// An explicit null counts as absent here, so a record with "key": null still loads and keeps the
// empty default key.
bool ReadStringField(const Json::JsonObject& object, std::string_view key, std::string& field) {
  const Json::JsonValue* value = object.Find(key);
  if (!value || value->IsNull()) { return true; }
  const std::string* text = value->AsString();
  if (!text) { return false; }
  field = *text;
  return true;
}

// Clearing first keeps old numbers from mixing with new ones. After a failure the field may still
// hold the numbers read before the bad one, which does no harm because ReadListDocument then drops
// the item.
bool ReadIntList(const Json::JsonObject& object, std::string_view key, std::vector<int>& field) {
  field.clear();
  return ReadList(object, key, [&field](const Json::JsonValue& item) {
    int number = 0;
    if (!ReadInt(item, number)) { return false; }
    field.push_back(number);
    return true;
  });
}

// An empty vector still gives an array value, so the colour keys are written for every state.
Json::JsonValue IntList(const std::vector<int>& values) {
  auto list = std::make_shared<Json::JsonArray>();
  for (int v : values) { list->emplace_back(v); }
  return Json::JsonValue(std::move(list));
}

template <typename Item, typename Read>
std::optional<std::vector<Item>> ReadListDocument(std::string_view text, std::string_view listKey, Read read) {
  const Json::JsonValue document = Parse(text);
  // root is used together with document, so document stays a named local until the list has been
  // read.
  const Json::JsonObject* root = document.Object();
  // A record without its list is not an empty record: every one this game writes has the list, even empty.
  if (!root || !root->Find(listKey)) { return std::nullopt; }
  std::vector<Item> items;
  const bool ok = ReadObjectList(*root, listKey, [&items, &read](const Json::JsonObject& object) {
    // A fresh, value-initialized item per object means absent keys give the struct's defaults, not
    // values from the previous record.
    Item item{};
    if (!read(object, item)) { return false; }
    items.push_back(std::move(item));
    return true;
  });
  // If the second of three records is bad, the first, already in items, is discarded too.
  if (!ok) { return std::nullopt; }
  return items;
}

}  // namespace

namespace CustomizationJson {

std::optional<std::vector<CustomizationItemData>> ReadCatalogue(std::string_view text, std::string_view listKey) {
  return ReadListDocument<CustomizationItemData>(
      text, listKey, [](const Json::JsonObject& o, CustomizationItemData& d) {
        // Only the kind of each value is checked: negative limits, repeated keys and colour lists
        // of any length pass through to the caller.
        return ReadStringField(o, "key", d.key) && ReadBoolField(o, "isActive", d.isActive) &&
               ReadIntField(o, "durabilityLimit", d.durabilityLimit) &&
               ReadIntField(o, "initialDurability", d.initialDurability) &&
               ReadIntField(o, "unlockLimit", d.unlockLimit) && ReadIntList(o, "scoreboardRGB", d.scoreboardRGB) &&
               ReadIntList(o, "toolbarRGBA", d.toolbarRGBA);
      });
}

std::optional<std::vector<CustomizationItemState>> ReadStates(std::string_view text, std::string_view listKey) {
  return ReadListDocument<CustomizationItemState>(
      text, listKey, [](const Json::JsonObject& o, CustomizationItemState& s) {
        // A state holding only a key and "durabilityLimit": 20 loads with usedAmount 0, so 20 uses
        // remain. A negative usedAmount is kept: -5 with that limit leaves 25.
        return ReadStringField(o, "key", s.key) && ReadIntField(o, "durabilityLimit", s.durabilityLimit) &&
               ReadIntField(o, "unlockLimit", s.unlockLimit) && ReadIntField(o, "usedAmount", s.usedAmount) &&
               ReadIntField(o, "watchedAdAmount", s.watchedAdAmount) && ReadBoolField(o, "isNew", s.isNew) &&
               ReadBoolField(o, "adUnlocked", s.adUnlocked) && ReadIntList(o, "scoreboardRGB", s.scoreboardRGB) &&
               ReadIntList(o, "toolbarRGBA", s.toolbarRGBA) && ReadIntField(o, "order", s.order);
      });
}

std::string WriteStates(const std::vector<CustomizationItemState>& states, std::string_view listKey) {
  auto list = std::make_shared<Json::JsonArray>();
  for (const CustomizationItemState& s : states) {
    list->emplace_back(Json::JsonObject{{"key", s.key},
                                        {"durabilityLimit", s.durabilityLimit},
                                        {"unlockLimit", s.unlockLimit},
                                        {"usedAmount", s.usedAmount},
                                        {"watchedAdAmount", s.watchedAdAmount},
                                        {"isNew", s.isNew},
                                        {"adUnlocked", s.adUnlocked},
                                        {"scoreboardRGB", IntList(s.scoreboardRGB)},
                                        {"toolbarRGBA", IntList(s.toolbarRGBA)},
                                        {"order", s.order}});
  }
  return Json::Serialize(Json::JsonObject{{std::string(listKey), Json::JsonValue(std::move(list))}});
}

}  // namespace CustomizationJson
