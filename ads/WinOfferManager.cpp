/*
 * Moves a prize closer with won games, grants it when its progress reaches 1 and gives it a second
 * time for a rewarded ad. The configuration comes from the experiment and is backed up in
 * preferences, from which Initialize restores it; the progress keeper holds the current prize.
 * OnGameWon draws, advances and grants, while the ad flow runs from StartRewardedAdFlow through
 * the ad helper to FinishRewardedAdFlow. The keeper exists only after Initialize, so call that
 * before the offer is used.
 */
#include "ads/WinOfferManager.h"

#include "ads/AdSdkHelper.h"
#include "core/aids/EasyToWinManager.h"
#include "core/board/Board.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/game/GameEngine.h"
#include "core/log/Logger.h"
#include "core/platform/SolitairePlayerPrefsKeys.h"
#include "customization/BackgroundCustomizationCoordinator.h"
#include "customization/DeckCustomizationCoordinator.h"
#include "daily_challenge/DailyChallengeCoordinator.h"
#include "daily_challenge/DailyChallengeManager.h"
#include "engine/prefs/DamagedStoredValue.h"
#include "engine/prefs/Preferences.h"
#include "engine/random/Random.h"
#include "operations/IAdsOperations.h"

#include <cmath>
#include <cstdlib>

using Events = SolitaireMessengerEvents;
using Keys = SolitairePlayerPrefsKeys;

namespace {

// Takes the leading number of the text, so "0.25x" reads as 0.25. Missing, empty, non-numeric,
// infinite and NaN values become 0, which adds no progress or boost.
float FloatVariable(const char* variable) {
  const std::optional<std::string> text =
      IAdsOperations::AdsOperations().GetVariableValueForExperiment(WinOfferManager::Experiment, variable);
  if (!text || text->empty()) { return 0.0f; }
  char* end = nullptr;
  const float value = std::strtof(text->c_str(), &end);
  return end != text->c_str() && std::isfinite(value) ? value : 0.0f;
}

std::string FavoriteDeckKey() {
  const DeckCustomizationCoordinator* deck = DeckCustomizationCoordinator::MainCoordinator();
  return deck ? deck->GetFavoriteDeckKey() : std::string();
}

std::string FavoriteBackgroundKey() {
  const BackgroundCustomizationCoordinator* background = BackgroundCustomizationCoordinator::MainCoordinator();
  return background ? background->GetFavoriteKey() : std::string();
}

std::string DoubleUpType() {
  const std::optional<WinOfferItemState>& item = WinOfferManager::Instance().CurrentItem();
  return "double_up:" + (item ? item->Key : std::string());
}

}  // namespace

// Listening starts at construction, so a configuration that arrives before Initialize is taken and
// backed up; wins are ignored until the keeper exists.
WinOfferManager::WinOfferManager() {
  Listen();
}

void WinOfferManager::Listen() {
  // Removed first because Initialize runs this again: a second GameWon listener would advance the
  // prize twice per win.
  _listeners.RemoveAll();
  _listeners.Add(Events::ExperimentsAvailable, Callback<>(this, &WinOfferManager::OnExperimentsAvailable));
  _listeners.Add(Events::GameWon, Callback<>(this, &WinOfferManager::OnGameWon));
}

void WinOfferManager::Initialize() {
  // A scene built again (or a bus cleared between test cases) gets the listeners again.
  Listen();
  _progressKeeper = std::make_unique<WinOfferProgressKeeper>();
  const std::string backup = Engine::Preferences::GetString(Keys::WinOfferBackupData);
  _data = backup.empty() ? std::nullopt : WinOfferJson::ReadData(backup);
  // The backup is held to what a configuration from the experiment is held to.
  const std::string fault = !_data ? "is not a readable win offer configuration"
                            : !WinOfferJson::ConfigurationFault(*_data).empty()
                                ? "holds a configuration the game refuses: " + WinOfferJson::ConfigurationFault(*_data)
                                : "";
  // An absent backup also yields a fault text, so emptiness is tested first: a first run is no
  // damage.
  if (!backup.empty() && !fault.empty()) {
    _data.reset();
    Engine::DamagedStoredValue::ReportAndRemove(Keys::WinOfferBackupData, backup, fault,
                                                "the win offer waits for the next configuration");
  } else if (_data && _data->SeenOfferCount < 0) {
    Engine::DamagedStoredValue::Report(
        Keys::WinOfferBackupData, backup,
        Engine::DamagedStoredValue::Problem(Keys::WinOfferBackupData,
                                            "holds SeenOfferCount " + std::to_string(_data->SeenOfferCount)),
        "it is read as 0 and the rest of the configuration is kept");
    // Only the counter is mended, and the corrected configuration is saved at once so the next run
    // does not report it again.
    _data->SeenOfferCount = 0;
    SaveBackup();
  }
  _isAvailable = _data && _data->IsActive;
}

bool WinOfferManager::ShouldShowWinOffer() const {
  if (!_isAvailable) { return false; }
  Board* board = Board::MainBoard();
  return !(board && board->GetGameEngine().IsReplayGame());
}

const std::optional<WinOfferItemState>& WinOfferManager::CurrentItem() const {
  // Gives the returned reference something lasting to point at before Initialize has made the
  // keeper.
  static const std::optional<WinOfferItemState> none;
  return _progressKeeper ? _progressKeeper->Item() : none;
}

void WinOfferManager::OnExperimentsAvailable() {
  WinOfferData data;
  data.DailyChallengeProgressIncrease = FloatVariable("DailyChallengeProgressIncrease");
  data.DailyChallengeSpecialEventProgressIncrease = FloatVariable("DailyChallengeSpecialEventProgressIncrease");
  data.EasyToWinProgressIncrease = FloatVariable("EasyToWinProgressIncrease");
  data.NormalProgressIncrease = FloatVariable("NormalProgressIncrease");
  data.DeckFavoriteProbabilityBoost = FloatVariable("DeckFavoriteProbabilityBoost");
  data.BackgroundFavoriteProbabilityBoost = FloatVariable("BackgroundFavoriteProbabilityBoost");
  IAdsOperations& operations = IAdsOperations::AdsOperations();
  data.IsActive = operations.IsExperimentEnabled(Experiment);
  if (const std::optional<std::string> items = operations.GetVariableValueForExperiment(Experiment, "Items")) {
    if (std::optional<WinOfferItemDataWrapper> wrapper = WinOfferJson::ReadItems(*items)) {
      data.Items = std::move(wrapper->Items);
    } else {
      Logger::Error("WinOffer: Items does not read: " + *items);
    }
  }
  // The counter is the player's, not the experiment's, so it is carried into the new
  // configuration.
  data.SeenOfferCount = _data ? _data->SeenOfferCount : 0;
  // Progress only ever grows toward a prize: a configuration that would take it back, or weigh a
  // prize below nothing, is refused whole and the win offer stays off until a sound one arrives.
  if (const std::string fault = WinOfferJson::ConfigurationFault(data); !fault.empty()) {
    Logger::Error("WinOffer: the configuration is refused: " + fault);
    // _data and its backup keep the earlier configuration; only availability is withdrawn.
    _isAvailable = false;
    return;
  }
  _data = std::move(data);
  SaveBackup();
  _isAvailable = _data->IsActive;
}

void WinOfferManager::SaveBackup() const {
  if (_data) { Engine::Preferences::SetString(Keys::WinOfferBackupData, WinOfferJson::WriteData(*_data)); }
}

// The first matching flow decides: a daily challenge, with its own amount during a special event,
// goes before a winnable hand, and all else is normal. The amount is 0 while no configuration is
// held.
float WinOfferManager::GetIncreaseAmount() const {
  if (!_data) { return 0.0f; }
  if (DailyChallengeManager::Instance().IsDailyChallengeFlowActive) {
    const DailyChallengeCoordinator* coordinator = DailyChallengeCoordinator::MainCoordinator();
    return coordinator && coordinator->IsSpecialEventActive() ? _data->DailyChallengeSpecialEventProgressIncrease
                                                              : _data->DailyChallengeProgressIncrease;
  }
  if (EasyToWinManager::Instance().IsWinnableHandFlowActive) { return _data->EasyToWinProgressIncrease; }
  return _data->NormalProgressIncrease;
}

// At progress 0.75 an increase of 0.25 reaches 1.0 and grants the prize. It stays current, so its
// double-up can still be claimed, until the next counted win asks for one of the other type.
void WinOfferManager::OnGameWon() {
  if (!ShouldShowWinOffer() || !_progressKeeper) { return; }
  // A reference into the keeper, so the prize put in by UpdateProgress below must be seen through
  // it.
  std::optional<WinOfferItemState>& item = _progressKeeper->Item();
  if (!item || item->Progress >= 1.0f) {
    const std::string type = !item ? "Deck" : (item->Type == "Deck" ? "Background" : "Deck");
    std::optional<WinOfferItemState> next = GetNextItem(type);
    // Nothing to draw: the win is not counted and a completed prize stays as it was.
    if (!next) { return; }
    _progressKeeper->UpdateProgress(*next);
  }
  item->PreviousProgress = item->Progress;
  item->Progress += GetIncreaseAmount();
  _progressKeeper->SaveProgress();
  if (item->Progress >= 1.0f) { Grant(*item); }
}

// A type other than "Deck" is treated as a background; without the matching coordinator nothing is
// added.
void WinOfferManager::Grant(const WinOfferItemState& item) const {
  if (item.Type == "Deck") {
    if (DeckCustomizationCoordinator* deck = DeckCustomizationCoordinator::MainCoordinator()) {
      deck->AddAmount(item.Key, item.Durability);
    }
  } else if (BackgroundCustomizationCoordinator* background = BackgroundCustomizationCoordinator::MainCoordinator()) {
    background->AddAmount(item.Key, item.Durability);
  }
}

// Weighted draw: r starts within the sum of weights, each candidate takes its weight off, and the
// one that brings r to 0 or below is drawn. With a list of two items of the type weighing 1 and 3
// and r at 2.5, the first leaves 1.5 and the second -1.5, so the second is drawn. The result is
// empty only without a configuration or items.
std::optional<WinOfferItemState> WinOfferManager::GetNextItem(const std::string& type) const {
  if (!_data || _data->Items.empty()) {
    Logger::Info("Win Offer Data Null in Get Next Item");
    return std::nullopt;
  }
  const std::string favoriteDeck = FavoriteDeckKey();
  const std::string favoriteBackground = FavoriteBackgroundKey();
  auto weight = [&](const WinOfferItemData& item) {
    float boost = 0.0f;
    if (item.Key == favoriteDeck) {
      boost = _data->DeckFavoriteProbabilityBoost;
    } else if (item.Key == favoriteBackground) {
      boost = _data->BackgroundFavoriteProbabilityBoost;
    }
    // Probability is a relative weight, so the items need not add up to 1; a favorite of weight 1
    // with a boost of 0.5 weighs 1.5.
    return item.Probability + boost;
  };
  float sum = 0.0f;
  for (const WinOfferItemData& item : _data->Items) {
    if (item.Type == type) { sum += weight(item); }
  }
  float r = sum > 0.0f ? Engine::Random::Range(0.0f, sum) : 0.0f;
  for (const WinOfferItemData& item : _data->Items) {
    if (item.Type == type) { r -= weight(item); }
    if (r <= 0.0f) { return CreateNewStateFromData(item); }
  }
  // Rounding can leave r slightly above 0 after the last item; the first item of the list then
  // stands in.
  Logger::Info("Win Offer Next Item Null");
  return CreateNewStateFromData(_data->Items.front());
}

// Fields not copied keep the defaults of WinOfferItemState, so nothing is carried over from the
// previous prize.
WinOfferItemState WinOfferManager::CreateNewStateFromData(const WinOfferItemData& item) {
  WinOfferItemState state;
  state.Key = item.Key;
  state.Type = item.Type;
  state.Durability = item.Durability;
  return state;
}

void WinOfferManager::IncreaseSeenCount() {
  if (!_data) { return; }
  ++_data->SeenOfferCount;
  SaveBackup();
}

void WinOfferManager::SendOfferSeenEvent(bool isClicked) {
  const std::optional<WinOfferItemState>& item = CurrentItem();
  if (!item) { return; }
  const bool isFavorite = item->Key == FavoriteDeckKey() || item->Key == FavoriteBackgroundKey();
  // The double-up grants the durability a second time, so the reported total is twice the item's.
  const int durability = item->IsDoubleUpUsed ? item->Durability * 2 : item->Durability;
  IAdsOperations::AdsOperations().SendEvent(
      "SendWinOfferSeenCount",
      {std::to_string(_data ? _data->SeenOfferCount : 0), item->Key, isClicked ? "true" : "false",
       std::to_string(durability), isFavorite ? "true" : "false"});
}

void WinOfferManager::StartRewardedAdFlow() {
  const std::string type = DoubleUpType();
  IAdsOperations& operations = IAdsOperations::AdsOperations();
  operations.SendEvent("SendAdWatchClicked", {type, std::nullopt, std::nullopt});
  if (!AdSdkHelper::IsRewardedAdReady(true)) {
    operations.SendEvent("SendAdNotStarted", {type, "Loading", std::nullopt});
    return;
  }
  operations.SendEvent("SendAdStarted", {type, std::nullopt, std::nullopt});
  AdSdkHelper::ShouldShowRewardedAd(RewardedVideoTarget::WinOffer);
}

// Repeats the grant made at completion, so a prize of durability 5 adds 10 in all. The mark is
// saved before DoubleUpUsed goes out, so listeners see the finished state.
void WinOfferManager::FinishRewardedAdFlow() {
  Logger::Info("Win Offer: Rewarded Watched ");
  if (!_progressKeeper || !_progressKeeper->Item()) { return; }
  WinOfferItemState& item = *_progressKeeper->Item();
  Grant(item);
  item.IsDoubleUpUsed = true;
  _progressKeeper->SaveProgress();
  SolitaireMessenger::Broadcast<>(Events::DoubleUpUsed);
}
