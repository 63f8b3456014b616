#pragma once

// The exclusive offers' records: the configured offers, one running offer with its progress, and
// the stored record of the four slots. Their JSON form is the one stored under
// "ExclusiveOfferItemProgress" and read from the experiment's "OfferData".

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The kind of reward; the value is also the slot of an offer's progress.
enum class OfferType : int { Single = 0, Double = 1, Deck = 2, Background = 3 };

struct OfferItem {
  std::string Key;
  int Count = 0;
};

// One configured offer, never changed once read.
struct Offer {
  std::string Id;
  int RequiredAdCount = 0;
  int Duration = 0;
  OfferType Type = OfferType::Single;
  std::vector<OfferItem> Items;
};

// One running offer. Shared: the slot, the popup and the ad flow hold the same progress.
struct OfferProgress {
  bool IsInRewardedFlow = false;
  bool SeenInSettings = false;
  ::Offer Offer;
  int WatchedAdCount = 0;
  int DismissCount = 0;
  std::int64_t ActivationTimeStamp = 0;
  std::string ProgressTrackingId;
};

using OfferProgressPtr = std::shared_ptr<OfferProgress>;

struct ProgressData {
  static constexpr int SlotCount = 4;
  int CurrentProgressIndex = 0;
  std::array<OfferProgressPtr, SlotCount> Progresses{};
};

namespace ExclusiveOfferJson {

// "OfferData": a JSON list of offers. Offers of a type outside 0 to 3, or without the items their
// type needs (two for a double offer, one otherwise), are left out; a text that is no list of
// offers reads as none.
std::optional<std::vector<Offer>> ReadOffers(const std::string& text);
// The stored record; none for a text that does not read as one.
std::optional<ProgressData> ReadProgressData(const std::string& text);
std::string WriteProgressData(const ProgressData& data);

}  // namespace ExclusiveOfferJson
