/*
 * Ties the month records, the trophy records and a set of preference flags together behind one
 * shared instance. A win or a new month changes the keepers in memory first and is then written
 * out by a single save covering both. The flags bypass the keepers and go straight to preferences.
 * Where a change is announced on the messenger, the new value is in place before the broadcast, so
 * a listener that reads back sees it.
 */
#include "daily_challenge/DailyChallengeManager.h"

#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/platform/SolitairePlayerPrefsKeys.h"
#include "daily_challenge/DailyChallengePersistentStore.h"
#include "engine/prefs/Preferences.h"

namespace {
using Keys = SolitairePlayerPrefsKeys;
}

DailyChallengeManager& DailyChallengeManager::Instance() {
  // Built during the first call, so neither keeper's constructor may call Instance(): re-entering
  // the initialization of a local static is undefined behaviour.
  static DailyChallengeManager instance;
  return instance;
}

DailyChallengeManager::DailyChallengeManager()
    : _monthlyProgressKeeper(std::make_unique<::MonthlyProgressKeeper>()),
      _trophyKeeper(std::make_unique<::TrophyKeeper>()) {}

DailyChallengeManager::FlowFlag& DailyChallengeManager::FlowFlag::operator=(bool value) {
  // Assigning the current value stays silent, so a listener that sets the flag to what it already
  // is cannot start another round of broadcasts.
  if (_value == value) { return *this; }
  _value = value;
  SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::DailyChallengeFlowUpdated);
  return *this;
}

bool DailyChallengeManager::GameWon(int monthId, int dayOfMonth, int duration, int score, int moveCount) {
  ::MonthlyProgressKeeper& months = *_monthlyProgressKeeper;
  // Read before the win is booked, so the score comparison below uses the day's earlier result.
  const std::optional<CurrentGameScore> stored = months.GetDailyStats(monthId, dayOfMonth);
  if (!stored) { return false; }
  // Replaying a solved day adds nothing to the trophy month, though it can still improve the
  // stats.
  if (months.GameWon(monthId, dayOfMonth)) { _trophyKeeper->GameWon(monthId); }
  // With 500 stored, a win at 500 keeps the old duration and move count even if it was faster; 501
  // replaces all three.
  if (stored->Score < score) { months.SetDailyStats(monthId, dayOfMonth, duration, score, moveCount); }
  SaveProgress();
  return true;
}

// Both keepers must learn of the month, because a later win is booked in one and credited in the
// other under the same id.
void DailyChallengeManager::RecordNewMonthId(int monthId) {
  _monthlyProgressKeeper->RecordNewMonthId(monthId);
  _trophyKeeper->RecordNewMonthId(monthId);
  DailyChallengePersistentStore::SetCurrentMonthId(monthId);
  SaveProgress();
}

void DailyChallengeManager::SaveProgress() {
  _monthlyProgressKeeper->Save();
  _trophyKeeper->Save();
}

void DailyChallengeManager::ReadStoredRecords() {
  _monthlyProgressKeeper->ReadMonthlyProgressData();
  _trophyKeeper->ReadTrophyData();
}

// The missions tutorial only postpones the pop-up: nothing is stored, so it is due again once that
// flag drops.
bool DailyChallengeManager::ShouldShowTutorialPopup() const {
  return Engine::Preferences::GetInt(Keys::DailyChallengeDidShowTutorial, 0) == 0 && !MissionsTutorialActive;
}

void DailyChallengeManager::DidShowTutorialPopup() {
  Engine::Preferences::SetInt(Keys::DailyChallengeDidShowTutorial, 1);
}

bool DailyChallengeManager::ShouldShowFirstTimePopup() const {
  return Engine::Preferences::GetInt(Keys::DailyChallengeDidShowFirstTimePopup, 0) == 0;
}

void DailyChallengeManager::DidShowFirstTimePopup() {
  Engine::Preferences::SetInt(Keys::DailyChallengeDidShowFirstTimePopup, 1);
  SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::DailyChallengeFirstTimePopUpShowed);
}

bool DailyChallengeManager::IsDailyButtonNotificationAvailable() const {
  return Engine::Preferences::HasKey(Keys::DailyChallengeIsDailyButtonNotificationAvailable) &&
         Engine::Preferences::GetInt(Keys::DailyChallengeIsDailyButtonNotificationAvailable, 0) == 1;
}

// Broadcasts even when the value is unchanged, unlike the flow flag.
void DailyChallengeManager::SetIsDailyButtonNotificationAvailable(bool available) {
  Engine::Preferences::SetInt(Keys::DailyChallengeIsDailyButtonNotificationAvailable, available ? 1 : 0);
  SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::DailyChallengeDailyButtonShouldUpdate);
}

int DailyChallengeManager::GetDailyChallengeButtonStyle() const {
  return Engine::Preferences::GetInt(Keys::DailyChallengeButtonStyle, 0);
}

void DailyChallengeManager::SetDailyChallengeButtonStyle(int style) {
  Engine::Preferences::SetInt(Keys::DailyChallengeButtonStyle, style);
}

// A variant counts only once a style has been stored; without the style key the result is empty,
// whatever variant was saved.
std::string DailyChallengeManager::GetDailyChallengeButtonVariant() const {
  if (!Engine::Preferences::HasKey(Keys::DailyChallengeButtonStyle)) { return ""; }
  return Engine::Preferences::GetString(Keys::DailyChallengeButtonVariant, "");
}

void DailyChallengeManager::SetDailyChallengeButtonVariant(const std::string& variant) {
  Engine::Preferences::SetString(Keys::DailyChallengeButtonVariant, variant);
}
