#pragma once

// The player's state of one themed deck or background, and the catalogue entries the experiments
// deliver. Stored states and catalogues are JSON records; a record that cannot be read is refused
// as a whole (the callers then treat it as absent, so nothing half-read ever reaches the store).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct CustomizationItemState {
  std::string key;
  int durabilityLimit = 0;
  int unlockLimit = 0;
  // Uses consumed since the last refill; negative when more than the limit remains.
  int usedAmount = 0;
  int watchedAdAmount = 0;
  bool isNew = false;
  bool adUnlocked = false;
  std::vector<int> scoreboardRGB;
  std::vector<int> toolbarRGBA;
  int order = 0;

  // Computed in 64 bits: rewards may push usedAmount far below zero.
  std::int64_t RemainingDurability() const {
    return static_cast<std::int64_t>(durabilityLimit) - static_cast<std::int64_t>(usedAmount);
  }
  bool CanBeUsed() const { return usedAmount < durabilityLimit; }
  // Ascending by catalogue order; an absent other state sorts first.
  int CompareTo(const CustomizationItemState* other) const {
    if (!other) { return 1; }
    return order < other->order ? -1 : (order > other->order ? 1 : 0);
  }
};

// One catalogue entry. Deck entries leave the two colour lists empty.
struct CustomizationItemData {
  std::string key;
  bool isActive = false;
  int durabilityLimit = 0;
  int initialDurability = 0;
  int unlockLimit = 0;
  std::vector<int> scoreboardRGB;
  std::vector<int> toolbarRGBA;
};
using DeckData = CustomizationItemData;
using BackgroundData = CustomizationItemData;

namespace CustomizationJson {

// The catalogue text of an experiment variable: {"decks":[...]} or {"backgrounds":[...]}.
std::optional<std::vector<CustomizationItemData>> ReadCatalogue(std::string_view text, std::string_view listKey);
// A stored list of states: {"deckStates":[...]} or {"backgroundStates":[...]}.
std::optional<std::vector<CustomizationItemState>> ReadStates(std::string_view text, std::string_view listKey);
std::string WriteStates(const std::vector<CustomizationItemState>& states, std::string_view listKey);

}  // namespace CustomizationJson
