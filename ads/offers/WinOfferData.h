#pragma once

// The win offer's records: its remote configuration (also kept as the backup record
// "WinOfferBackupData") and the current prize ("WinOfferProgress"), with their JSON forms.

#include <optional>
#include <string>
#include <vector>

struct WinOfferItemData {
  std::string Key;
  std::string Type;  // "Deck" or "Background"
  float Probability = 0.0f;
  int Durability = 0;
};

struct WinOfferItemDataWrapper {
  std::vector<WinOfferItemData> Items;
};

struct WinOfferData {
  float DailyChallengeProgressIncrease = 0.0f;
  float DailyChallengeSpecialEventProgressIncrease = 0.0f;
  float EasyToWinProgressIncrease = 0.0f;
  float NormalProgressIncrease = 0.0f;
  float DeckFavoriteProbabilityBoost = 0.0f;
  float BackgroundFavoriteProbabilityBoost = 0.0f;
  bool IsActive = false;
  int SeenOfferCount = 0;
  std::vector<WinOfferItemData> Items;
};

struct WinOfferItemState {
  std::string Key;
  std::string Type;
  float Progress = 0.0f;
  float PreviousProgress = 0.0f;
  int Durability = 0;
  bool IsDoubleUpUsed = false;
};

namespace WinOfferJson {

// Each reader gives none for a text that is no such record.
std::optional<WinOfferData> ReadData(const std::string& text);
std::string WriteData(const WinOfferData& data);
std::optional<WinOfferItemDataWrapper> ReadItems(const std::string& text);
std::optional<WinOfferItemState> ReadState(const std::string& text);
std::string WriteState(const WinOfferItemState& state);
// Why a configuration cannot run, or "" when it can: no negative progress step or boost, and
// every prize a deck or background with a weight and a number of uses of at least 0.
std::string ConfigurationFault(const WinOfferData& data);

}  // namespace WinOfferJson
