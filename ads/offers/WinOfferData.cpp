/*
 * Turns the win offer's records into JSON text and back, and checks a configuration's values. The
 * Read overloads let each record reader chain its fields with &&, so the first bad field stops the
 * chain and fails the record. Reading checks the kind of a value, not its range: a negative
 * progress step parses, and ConfigurationFault is the separate call that finds it. Reader and
 * writer each spell out the keys, so a renamed key has to change in both.
 */
#include "ads/offers/WinOfferData.h"

#include "core/game/JsonRecordReading.h"
#include "sdk/foundation/json/Json.h"

#include <cmath>
#include <utility>

namespace Json = Qavix::Core::Json;
using JsonRecordReading::ReadDocument;
using JsonRecordReading::ReadObjectList;

namespace {

// Absent keys keep their field; a present key of the wrong kind fails the record.
bool Read(const Json::JsonObject& object, std::string_view key, float& out) {
  const Json::JsonValue* value = object.Find(key);
  if (!value) { return true; }
  // A whole number is tried first, so a field written as 5 reads as 5.0f just as 5.5 reads as
  // 5.5f.
  if (const std::int64_t* whole = value->AsLong()) {
    out = static_cast<float>(*whole);
    return true;
  }
  const double* real = value->AsDouble();
  // NaN and infinity fail here, before out is written, so a refused number leaves the field as it
  // was.
  if (!real || !std::isfinite(*real)) { return false; }
  out = static_cast<float>(*real);
  return true;
}

// This overload and the two after it forward to the shared field readers; having one name lets the
// field's type pick the reader inside the chains.
bool Read(const Json::JsonObject& object, std::string_view key, int& out) {
  return JsonRecordReading::ReadIntField(object, key, out);
}

bool Read(const Json::JsonObject& object, std::string_view key, bool& out) {
  return JsonRecordReading::ReadFlagField(object, key, out);
}

bool Read(const Json::JsonObject& object, std::string_view key, std::string& out) {
  return JsonRecordReading::ReadTextField(object, key, out);
}

// Each entry is read into a fresh item, so a key absent from one prize gives 0 or an empty text
// and not the value of the prize before it. An item joins the list only after its four fields have
// been read.
bool ReadItemList(const Json::JsonObject& object, std::vector<WinOfferItemData>& items) {
  return ReadObjectList(object, "Items", [&items](const Json::JsonObject& entry) {
    WinOfferItemData item;
    if (!Read(entry, "Key", item.Key) || !Read(entry, "Type", item.Type) ||
        !Read(entry, "Probability", item.Probability) || !Read(entry, "Durability", item.Durability)) {
      return false;
    }
    items.push_back(std::move(item));
    return true;
  });
}

}  // namespace

namespace WinOfferJson {

// The item list comes last, so a bad single field stops the chain before any prize is built. A
// text without "IsActive" leaves the offer inactive.
std::optional<WinOfferData> ReadData(const std::string& text) {
  return ReadDocument<WinOfferData>(text, [](const Json::JsonObject& root, WinOfferData& data) {
    return Read(root, "DailyChallengeProgressIncrease", data.DailyChallengeProgressIncrease) &&
           Read(root, "DailyChallengeSpecialEventProgressIncrease", data.DailyChallengeSpecialEventProgressIncrease) &&
           Read(root, "EasyToWinProgressIncrease", data.EasyToWinProgressIncrease) &&
           Read(root, "NormalProgressIncrease", data.NormalProgressIncrease) &&
           Read(root, "DeckFavoriteProbabilityBoost", data.DeckFavoriteProbabilityBoost) &&
           Read(root, "BackgroundFavoriteProbabilityBoost", data.BackgroundFavoriteProbabilityBoost) &&
           Read(root, "IsActive", data.IsActive) && Read(root, "SeenOfferCount", data.SeenOfferCount) &&
           ReadItemList(root, data.Items);
  });
}

// Writes fields at their default values too, so the text doesn't depend on the reader's defaults.
std::string WriteData(const WinOfferData& data) {
  return Json::Serialize(
      Json::JsonObject{{"DailyChallengeProgressIncrease", data.DailyChallengeProgressIncrease},
                       {"DailyChallengeSpecialEventProgressIncrease", data.DailyChallengeSpecialEventProgressIncrease},
                       {"EasyToWinProgressIncrease", data.EasyToWinProgressIncrease},
                       {"NormalProgressIncrease", data.NormalProgressIncrease},
                       {"DeckFavoriteProbabilityBoost", data.DeckFavoriteProbabilityBoost},
                       {"BackgroundFavoriteProbabilityBoost", data.BackgroundFavoriteProbabilityBoost},
                       {"IsActive", data.IsActive},
                       {"SeenOfferCount", data.SeenOfferCount},
                       {"Items", JsonRecordReading::ListOf(data.Items, [](const WinOfferItemData& item) {
                          return Json::JsonValue(Json::JsonObject{{"Key", item.Key},
                                                                  {"Type", item.Type},
                                                                  {"Probability", item.Probability},
                                                                  {"Durability", item.Durability}});
                        })}});
}

// Shares the item reader with ReadData, so a bare item list follows the same rules as the one
// inside a configuration.
std::optional<WinOfferItemDataWrapper> ReadItems(const std::string& text) {
  return ReadDocument<WinOfferItemDataWrapper>(
      text, [](const Json::JsonObject& root, WinOfferItemDataWrapper& w) { return ReadItemList(root, w.Items); });
}

// A state saved without one of these keys still loads with that field at its default, for example
// IsDoubleUpUsed as false.
std::optional<WinOfferItemState> ReadState(const std::string& text) {
  return ReadDocument<WinOfferItemState>(text, [](const Json::JsonObject& root, WinOfferItemState& state) {
    return Read(root, "Key", state.Key) && Read(root, "Type", state.Type) && Read(root, "Progress", state.Progress) &&
           Read(root, "PreviousProgress", state.PreviousProgress) && Read(root, "Durability", state.Durability) &&
           Read(root, "IsDoubleUpUsed", state.IsDoubleUpUsed);
  });
}

// The keys must match ReadState exactly: an absent key is no error there, so a misspelt one here
// would quietly reset its field on the next load.
std::string WriteState(const WinOfferItemState& state) {
  return Json::Serialize(Json::JsonObject{{"Key", state.Key},
                                          {"Type", state.Type},
                                          {"Progress", state.Progress},
                                          {"PreviousProgress", state.PreviousProgress},
                                          {"Durability", state.Durability},
                                          {"IsDoubleUpUsed", state.IsDoubleUpUsed}});
}

// Returns at the first fault, amounts before prizes, so a configuration with several faults names
// one per call.
std::string ConfigurationFault(const WinOfferData& data) {
  const std::pair<const char*, float> amounts[] = {
      {"DailyChallengeProgressIncrease", data.DailyChallengeProgressIncrease},
      {"DailyChallengeSpecialEventProgressIncrease", data.DailyChallengeSpecialEventProgressIncrease},
      {"EasyToWinProgressIncrease", data.EasyToWinProgressIncrease},
      {"NormalProgressIncrease", data.NormalProgressIncrease},
      {"DeckFavoriteProbabilityBoost", data.DeckFavoriteProbabilityBoost},
      {"BackgroundFavoriteProbabilityBoost", data.BackgroundFavoriteProbabilityBoost}};
  for (const auto& [name, value] : amounts) {
    // A NormalProgressIncrease of -0.5 gives "NormalProgressIncrease -0.500000 is negative".
    if (value < 0.0f) { return std::string(name) + " " + std::to_string(value) + " is negative"; }
  }
  for (const WinOfferItemData& item : data.Items) {
    // The match is exact, so "deck" in lower case is a fault. Zero passes for the weight and the
    // uses below, and an empty item list passes as a whole.
    if (item.Type != "Deck" && item.Type != "Background") { return "item " + item.Key + " has Type " + item.Type; }
    if (item.Probability < 0.0f) { return "item " + item.Key + " has a negative Probability"; }
    if (item.Durability < 0) { return "item " + item.Key + " has a negative Durability"; }
  }
  return "";
}

}  // namespace WinOfferJson
