/*
 * Runs the easy-to-win feature: whether it is on, how many hands are left, which seed is dealt
 * next and when hands are refilled. A flow starts only with hands in stock, and GetNextSeed takes
 * one hand for each seeded deal. Taking the last one starts the timer and ends the flow; the wait
 * or a rewarded video then refills the stock. Counts, the timer start and backups of the remote
 * numbers are kept in the preferences, so they outlast the session.
 */
#include "core/aids/EasyToWinManager.h"

#include "core/aids/AidsOutlets.h"
#include "core/aids/AidsRemoteConfig.h"
#include "core/aids/EasyToWinCoordinator.h"
#include "core/board/Board.h"
#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/cards/RandomDeckCreator.h"
#include "core/game/SaturatingInt.h"
#include "core/platform/SolitairePlayerPrefsKeys.h"
#include "engine/platform/Reachability.h"
#include "engine/prefs/DamagedStoredValue.h"
#include "engine/prefs/Preferences.h"

#include <algorithm>
#include <chrono>

namespace {
using Keys = SolitairePlayerPrefsKeys;
using Engine::Preferences;

// Gives 0 for a missing variable, which the getters below take as the sign to read the stored
// backup.
int Remote(std::string_view variable) {
  return AidsRemoteConfig::GetIntVariableValueForExperiment(AidsRemoteConfig::EasyToWinExperiment, variable);
}

bool HasSeeds() {
  EasyToWinCoordinator* coordinator = EasyToWinCoordinator::MainCoordinator();
  return coordinator && coordinator->SeedList().IsUsable();
}
}  // namespace

EasyToWinManager& EasyToWinManager::Instance() {
  static EasyToWinManager instance;
  return instance;
}

int EasyToWinManager::NowSeconds() const {
  // An installed nowSeconds replaces the system clock; both count in whole seconds.
  std::int64_t now =
      nowSeconds ? nowSeconds()
                 : std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                       .count();
  return static_cast<int>(now);
}

// Seeds are checked on each call, but once the experiment counts as active that answer is kept. An
// inactive answer is worked out again each time, so a later experiment reply can still switch the
// feature on.
bool EasyToWinManager::IsEasyToWinActive() {
  if (!HasSeeds()) { return false; }
  if (_isExperimentActive) { return true; }
  if (!AidsRemoteConfig::IsExperimentsAvailable()) {
    // Before any experiment data is available, the decision stored by an earlier reply applies.
    _isExperimentActive = Preferences::GetInt(Keys::EasyToWinActive, 0) == 1;
  } else if (AidsRemoteConfig::IsExperimentEnabled(AidsRemoteConfig::EasyToWinExperiment)) {
    _isExperimentActive = true;
    Preferences::SetInt(Keys::EasyToWinActive, 1);
    BackupExperimentData();
  } else {
    _isExperimentActive = false;
    Preferences::SetInt(Keys::EasyToWinActive, 0);
  }
  return _isExperimentActive;
}

void EasyToWinManager::BackupExperimentData() {
  Preferences::SetInt(Keys::EasyToWinReward, Remote("Reward"));
  int limit = Remote("Time_Limit");
  Preferences::SetInt(Keys::EasyToWinTimeLimit, limit);
  // The cached limit is replaced too, as GetTimeLimit would otherwise go on returning an older
  // nonzero value.
  _easyToWinTimeLimit = limit;
  Preferences::SetInt(Keys::EasyToWinFirstTime, Remote("First_Time"));
}

bool EasyToWinManager::StartFlow() {
  // Tested before anything changes, so a refused start leaves the daily challenge and the flow
  // flags as they were.
  if (RemainingHandAmount() <= 0) { return false; }
  AidsOutlets::Current().EndDailyChallengeFlow();
  IsWinnableHandFlowActive = true;
  _rewardFlowActive = false;
  // Posted before the board is asked for a new game, because EasyToWinCoordinator looks at whether
  // the finished game was won.
  SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::NewGameClicked);
  Board::MenuNewGame();
  return true;
}

// Unlike StartFlow, this posts no NewGameClicked and leaves _rewardFlowActive as it is. It returns
// true even when there is no main board to deal on.
bool EasyToWinManager::StartFlowFromAd() {
  if (RemainingHandAmount() <= 0) { return false; }
  AidsOutlets::Current().EndDailyChallengeFlow();
  IsWinnableHandFlowActive = true;
  if (Board* board = Board::MainBoard()) { board->NewGame(); }
  return true;
}

bool EasyToWinManager::IsConnectionExist() const {
  return Engine::Reachability::IsOnline();
}

bool EasyToWinManager::CanStartRewardedAdFlow() const {
  // The first request may go ahead without a ready video. After it, _rewardFlowActive demands one
  // until StartFlow clears the flag.
  return IsConnectionExist() && (AidsOutlets::Current().IsRewardedAdReady(false) || !_rewardFlowActive);
}

void EasyToWinManager::StartRewardedAdFlow() {
  _rewardFlowActive = true;
  const AidsOutlets& outlets = AidsOutlets::Current();
  outlets.Track("AdWatchClicked", "easy_to_win");
  if (!IsConnectionExist()) {
    outlets.Track("AdNotStarted", "easy_to_win", 0, "offline");
    if (EasyToWinCoordinator* c = EasyToWinCoordinator::MainCoordinator()) { c->ShowOfflineTooltip(); }
  } else if (outlets.IsRewardedAdReady(true)) {
    outlets.Track("AdStarted", "easy_to_win");
    outlets.ShowRewardedAd(AidsOutlets::RewardedTarget::EasyToWinFlow);
  }
}

int EasyToWinManager::RemainingHandAmount() {
  const int stored = Engine::DamagedStoredValue::ReadInt(
      Keys::EasyToWinRemainingHandAmount, -1, [](int amount) { return amount >= 0; }, "is not a count", 0);
  // The default -1 marks a count never stored, while a damaged one reads as 0 and earns no first
  // grant.
  if (stored >= 0) { return stored; }
  int first = GetFirstTime();
  // Nothing is stored in this case, so the first grant can still be made once the configuration
  // supplies a number.
  if (first <= 0) { return 0; }
  Preferences::SetInt(Keys::EasyToWinRemainingHandAmount, first);
  return first;
}

int EasyToWinManager::GetFirstTime() {
  int remote = Remote("First_Time");
  return remote != 0 ? remote : Preferences::GetInt(Keys::EasyToWinFirstTime, 0);
}

int EasyToWinManager::GetReward() {
  int remote = Remote("Reward");
  // The floor of 0 keeps a negative reward from taking hands away in Refill.
  return std::max(0, remote != 0 ? remote : Preferences::GetInt(Keys::EasyToWinReward, 0));
}

int EasyToWinManager::GetTimeLimit() {
  // Only a nonzero limit is cached; with 0 each call looks again at the remote value and then at
  // the backup.
  if (_easyToWinTimeLimit != 0) { return _easyToWinTimeLimit; }
  _easyToWinTimeLimit = Remote("Time_Limit");
  if (_easyToWinTimeLimit == 0) { _easyToWinTimeLimit = Preferences::GetInt(Keys::EasyToWinTimeLimit, 0); }
  return _easyToWinTimeLimit;
}

int EasyToWinManager::EasyToWinTimerStartSeconds() {
  if (_easyToWinTimerStartSeconds == 0) {
    _easyToWinTimerStartSeconds = Preferences::GetInt(Keys::EasyToWinTimerStartSecondsKey, 0);
  }
  return _easyToWinTimerStartSeconds;
}

void EasyToWinManager::SetEasyToWinTimerStartSeconds(int value) {
  Preferences::SetInt(Keys::EasyToWinTimerStartSecondsKey, value);
  _easyToWinTimerStartSeconds = value;
}

int EasyToWinManager::RemainingTimeToReward() {
  // Worked in 64 bits so that a large limit in minutes cannot overflow. With a start of 1000, a
  // limit of 5 and the time at 1120, 1000 + 300 - 1120 leaves 180 seconds.
  long long left = static_cast<long long>(EasyToWinTimerStartSeconds()) + 60LL * GetTimeLimit() - NowSeconds();
  return left <= 0 ? 0 : static_cast<int>(std::min<long long>(left, 2147483647LL));
}

void EasyToWinManager::StartTimer() {
  AidsOutlets::Current().Track("EasyToWinTimeLimit", "easy_to_win", 1);
  // Must come before the remaining time is read, which is counted from this start. A limit of 10
  // minutes then schedules the reminder for 0 h, 10 min, 0 s.
  SetEasyToWinTimerStartSeconds(NowSeconds());
  int r = RemainingTimeToReward();
  AidsOutlets::Current().ScheduleEasyToWinReminder(r / 3600, (r % 3600) / 60, r % 60);
}

void EasyToWinManager::Refill() {
  Preferences::SetInt(Keys::EasyToWinRemainingHandAmount, SaturatingAdd(GetReward(), RemainingHandAmount()));
}

void EasyToWinManager::DidWaitedForTimer() {
  // Once a refill has given hands, a second report of the same wait stops here and adds nothing.
  if (RemainingHandAmount() > 0) { return; }
  Refill();
  AidsOutlets::Current().Track("EasyToWinTimeLimit", "easy_to_win", 0);
}

void EasyToWinManager::DidWatchRewardedAd() {
  if (RemainingHandAmount() > 0) { return; }
  Refill();
  // The hands came before the wait was over, so its reminder would be out of date.
  AidsOutlets::Current().CancelEasyToWinReminder();
}

int EasyToWinManager::GetSeedFromLine(int lineNumber) const {
  EasyToWinCoordinator* coordinator = EasyToWinCoordinator::MainCoordinator();
  return coordinator ? coordinator->GetSeedFromLine(lineNumber) : -1;
}

int EasyToWinManager::GetNextSeed() {
  if (!HasSeeds()) {
    // Reached only when a flow outlived its list: the deal is an ordinary one and takes no hand.
    IsWinnableHandFlowActive = false;
    return RandomDeckCreator::GetSeedNumber(-1);
  }
  SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::DailyMissionEasyToWinGameStarted);
  // The stored count of used seeds doubles as the index of the next line, starting at 0; a
  // negative one is read as 0.
  int line = std::max(0, Preferences::GetInt(Keys::EasyToWinUsedSeedCount, 0));
  int seed = GetSeedFromLine(line);
  if (seed == -1) {
    line = 0;
    seed = GetSeedFromLine(0);
  }
  Preferences::SetInt(Keys::EasyToWinUsedSeedCount, line + 1);
  int h = RemainingHandAmount();
  Preferences::SetInt(Keys::EasyToWinRemainingHandAmount, std::max(0, h - 1));
  // With 3 hands, 2 are stored and the flow goes on. With 1, 0 is stored and the wait begins as
  // the last hand is dealt, not when it is finished. The timer is started and the flow flag
  // cleared before the message, so its listeners find both up to date.
  if (h <= 1) {
    StartTimer();
    IsWinnableHandFlowActive = false;
    SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::EasyToWinDrainedWhileInFlow);
  }
  return seed;
}

bool EasyToWinManager::ShouldShowTutorialTooltip() {
  // The feature test comes first, so asking this can also settle and store whether the experiment
  // is active.
  return IsEasyToWinActive() && Preferences::GetInt(Keys::EasyToWinDidShowTutorial, 0) == 0;
}

void EasyToWinManager::DidShowTutorialTooltip() {
  Preferences::SetInt(Keys::EasyToWinDidShowTutorial, 1);
}
