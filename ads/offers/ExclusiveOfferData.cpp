/*
 * Converts offers and their stored progress between JSON text and records. Configured offers pass
 * through ReadOffer and ConfigurationFault, which drops a bad offer and keeps the rest; stored
 * progress passes through ReadProgress, where one bad slot rejects the whole document. Writing
 * mirrors the stored layout, with null for an empty slot.
 */
#include "ads/offers/ExclusiveOfferData.h"

#include "core/game/JsonRecordReading.h"
#include "core/log/Logger.h"
#include "sdk/foundation/json/Json.h"

#include <limits>

namespace Json = Qavix::Core::Json;
using JsonRecordReading::ReadFlagField;
using JsonRecordReading::ReadIntField;
using JsonRecordReading::ReadObjectList;
using JsonRecordReading::ReadWhole;

namespace {

// Reads an offer whatever its type value; `type` receives the raw value.
bool ReadOffer(const Json::JsonObject& object, Offer& offer, int& type) {
  type = 0;
  if (!JsonRecordReading::ReadTextField(object, "Id", offer.Id) ||
      !ReadIntField(object, "RequiredAdCount", offer.RequiredAdCount) ||
      !ReadIntField(object, "Duration", offer.Duration) || !ReadIntField(object, "Type", type)) {
    return false;
  }
  // The cast happens before any range check, so callers must test the raw type before they use
  // offer.Type as an index.
  offer.Type = static_cast<OfferType>(type);
  return ReadObjectList(object, "Items", [&offer](const Json::JsonObject& item) {
    OfferItem read;
    if (!JsonRecordReading::ReadTextField(item, "Key", read.Key) || !ReadIntField(item, "Count", read.Count)) {
      // One malformed item makes the whole offer unreadable, which is stricter than a readable
      // item with a bad Count: that one is judged later by ConfigurationFault.
      return false;
    }
    offer.Items.push_back(std::move(read));
    return true;
  });
}

// The minimum for an offer to be held in a slot: a type that is a valid slot index, and two items
// for Double or one for the other types.
bool IsUsable(const Offer& offer, int type) {
  if (type < 0 || type >= ProgressData::SlotCount) { return false; }
  const std::size_t needed = offer.Type == OfferType::Double ? 2 : 1;
  return offer.Items.size() >= needed;
}

// Why a configured offer cannot run, or "" when it can: it must be watchable, last, grant
// something, and name one of the four types.
std::string ConfigurationFault(const Offer& offer, int type) {
  // Tested before IsUsable, which also fails on a bad type, so that the message names the real
  // cause and "too few Items" is left for the item count alone.
  if (type < 0 || type >= ProgressData::SlotCount) { return "Type " + std::to_string(type) + " is not 0 to 3"; }
  if (!IsUsable(offer, type)) { return "too few Items"; }
  if (offer.RequiredAdCount < 1) { return "RequiredAdCount " + std::to_string(offer.RequiredAdCount) + " is below 1"; }
  if (offer.Duration < 1) { return "Duration " + std::to_string(offer.Duration) + " is below 1"; }
  // One item below 1 refuses the offer: counts of 3 and 0 give a fault naming the second item's
  // Key.
  for (const OfferItem& item : offer.Items) {
    if (item.Count < 1) { return "Count " + std::to_string(item.Count) + " of " + item.Key + " is below 1"; }
  }
  return "";
}

Json::JsonValue WriteOffer(const Offer& offer) {
  return Json::JsonObject{{"Id", offer.Id},
                          {"RequiredAdCount", offer.RequiredAdCount},
                          {"Duration", offer.Duration},
                          {"Type", static_cast<int>(offer.Type)},
                          {"Items", JsonRecordReading::ListOf(offer.Items, [](const OfferItem& item) {
                             return Json::JsonValue(Json::JsonObject{{"Key", item.Key}, {"Count", item.Count}});
                           })}};
}

Json::JsonValue WriteProgress(const OfferProgressPtr& progress) {
  // An empty slot is written as JSON null, which ReadProgressData skips while still counting its
  // place.
  if (!progress) { return Json::JsonValue(); }
  return Json::JsonObject{{"IsInRewardedFlow", progress->IsInRewardedFlow},
                          {"SeenInSettings", progress->SeenInSettings},
                          {"Offer", WriteOffer(progress->Offer)},
                          {"WatchedAdCount", progress->WatchedAdCount},
                          {"DismissCount", progress->DismissCount},
                          {"ActivationTimeStamp", static_cast<long long>(progress->ActivationTimeStamp)},
                          {"ProgressTrackingId", progress->ProgressTrackingId}};
}

// Returns false on the first field that cannot be read, leaving `progress` partly filled; the
// caller discards it.
bool ReadProgress(const Json::JsonObject& object, OfferProgress& progress) {
  if (!ReadFlagField(object, "IsInRewardedFlow", progress.IsInRewardedFlow) ||
      !ReadFlagField(object, "SeenInSettings", progress.SeenInSettings) ||
      !ReadIntField(object, "WatchedAdCount", progress.WatchedAdCount) ||
      !ReadIntField(object, "DismissCount", progress.DismissCount) ||
      !JsonRecordReading::ReadTextField(object, "ProgressTrackingId", progress.ProgressTrackingId)) {
    return false;
  }
  // A missing stamp is accepted and leaves the field at its initial value; one that is present
  // must be a whole number within 64 bits.
  if (const Json::JsonValue* stamp = object.Find("ActivationTimeStamp");
      stamp && !ReadWhole(*stamp, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(),
                          progress.ActivationTimeStamp)) {
    return false;
  }
  const Json::JsonValue* offer = object.Find("Offer");
  if (!offer || offer->IsNull()) { return false; }
  const Json::JsonObject* offerObject = offer->Object();
  int type = 0;
  // A stored offer must pass IsUsable, but the lower limits on RequiredAdCount, Duration and Count
  // are not applied here.
  return offerObject && ReadOffer(*offerObject, progress.Offer, type) && IsUsable(progress.Offer, type);
}

}  // namespace

namespace ExclusiveOfferJson {

// Gives nullopt when the text is not a list or an entry is malformed, and an empty vector when the
// list is empty or all its offers were refused, so callers can tell unreadable text from having no
// offers.
std::optional<std::vector<Offer>> ReadOffers(const std::string& text) {
  const Json::JsonValue document = JsonRecordReading::Parse(text);
  const Json::JsonArray* list = document.Array();
  if (!list) { return std::nullopt; }
  std::vector<Offer> offers;
  for (const Json::JsonValue& item : *list) {
    const Json::JsonObject* object = item.Object();
    if (!object) { return std::nullopt; }
    Offer offer;
    int type = 0;
    if (!ReadOffer(*object, offer, type)) { return std::nullopt; }
    // A refused offer is logged and skipped: of three offers, one with Duration 0, the other two
    // are returned in their order.
    if (const std::string fault = ConfigurationFault(offer, type); !fault.empty()) {
      Logger::Error("ExclusiveOffer: offer \"" + offer.Id + "\" is refused: " + fault);
      continue;
    }
    offers.push_back(std::move(offer));
  }
  return offers;
}

std::optional<ProgressData> ReadProgressData(const std::string& text) {
  return JsonRecordReading::ReadDocument<ProgressData>(text, [](const Json::JsonObject& root, ProgressData& data) {
    if (!ReadIntField(root, "CurrentProgressIndex", data.CurrentProgressIndex)) { return false; }
    // Wraps any stored index into the slot range, also a negative one, for which % alone would
    // give a negative result. With four slots 5 becomes 1, and -1 becomes (-1 + 4) % 4 = 3.
    data.CurrentProgressIndex =
        ((data.CurrentProgressIndex % ProgressData::SlotCount) + ProgressData::SlotCount) % ProgressData::SlotCount;
    const Json::JsonValue* list = root.Find("Progresses");
    // No list is a valid state: the index is kept and the slots stay empty.
    if (!list || list->IsNull()) { return true; }
    const Json::JsonArray* slots = list->Array();
    if (!slots) { return false; }
    std::size_t index = 0;
    for (const Json::JsonValue& slot : *slots) {
      // Entries beyond the slot count are ignored without being read, so they cannot fail the
      // document.
      if (index >= ProgressData::SlotCount) { break; }
      if (!slot.IsNull()) {
        const Json::JsonObject* object = slot.Object();
        auto progress = std::make_shared<OfferProgress>();
        // Two entries of the same type share a slot, and the later one replaces the earlier.
        if (!object || !ReadProgress(*object, *progress)) { return false; }
        // A progress lives in the slot of its type, whatever place it was written at.
        data.Progresses[static_cast<std::size_t>(progress->Offer.Type)] = std::move(progress);
      }
      ++index;
    }
    return true;
  });
}

std::string WriteProgressData(const ProgressData& data) {
  auto slots = std::make_shared<Json::JsonArray>();
  // Slots are written in index order with empty ones included, so the list has one entry for each
  // slot.
  for (const OfferProgressPtr& progress : data.Progresses) { slots->emplace_back(WriteProgress(progress)); }
  return Json::Serialize(Json::JsonObject{{"CurrentProgressIndex", data.CurrentProgressIndex},
                                          {"Progresses", Json::JsonValue(std::move(slots))}});
}

}  // namespace ExclusiveOfferJson
