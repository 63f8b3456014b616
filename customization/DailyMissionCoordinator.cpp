/*
 * Turns remote configuration and a clock reading into the current list of daily missions, then
 * reacts to bus events for progress, collected rewards and skips by video. Awake registers the
 * listeners; the experiments event and the time stamp event each set a flag, and once both are set
 * PrepareDailyMissions picks the mission day, builds or loads the list and starts the timer that
 * calls it again. Tracking, payment and skipping work on that one list in memory. Screens learn of
 * changes through a broadcast.
 */
#include "customization/DailyMissionCoordinator.h"

#include "core/aids/HintManager.h"
#include "core/aids/ShuffleManager.h"
#include "core/build/BuildInfo.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/bus/SolitaireTaskQueue.h"
#include "core/game/MonthIdHelper.h"
#include "core/log/Logger.h"
#include "core/platform/SolitairePlayerPrefsKeys.h"
#include "customization/missions/DailyMissionCompletedNotification.h"
#include "customization/missions/DailyMissionJson.h"
#include "customization/missions/DailyMissionPersistentStore.h"
#include "customization/missions/DailyMissionProgressNotification.h"
#include "customization/missions/IDailyMissionChallenge.h"
#include "customization/missions/IDailyMissionCustomization.h"
#include "engine/prefs/Preferences.h"
#include "engine/resources/Localization.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/References.h"
#include "operations/IDailyMissionConfiguration.h"
#include "operations/QTrackEvents.h"
#include "ui/IRewardedAds.h"

#include <algorithm>
#include <cctype>
#include <charconv>

using Events = SolitaireMessengerEvents;
using Keys = SolitairePlayerPrefsKeys;

namespace {

constexpr std::int64_t SecondsPerHour = 3600;
constexpr std::int64_t SecondsPerDay = 24 * SecondsPerHour;

// Without an installed configuration each variable counts as absent, so the readers below fall
// back to 0, false or an empty record.
std::optional<std::string> Variable(const char* experiment, const char* variable) {
  IDailyMissionConfiguration* configuration = IDailyMissionConfiguration::Installed();
  if (!configuration) { return std::nullopt; }
  return configuration->GetVariableValueForExperiment(experiment, variable);
}

std::string_view Trimmed(std::string_view text) {
  // The cast is needed because std::isspace is undefined for negative values, which a plain char
  // can hold for non-ASCII bytes.
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) { text.remove_prefix(1); }
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) { text.remove_suffix(1); }
  return text;
}

// Absent or unreadable numbers read 0.
std::int64_t Number(const char* experiment, const char* variable) {
  const std::optional<std::string> text = Variable(experiment, variable);
  if (!text) { return 0; }
  const std::string_view digits = Trimmed(*text);
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // std::from_chars stops at the first character it cannot use, so the end check rejects trailing
  // text: "12" gives 12, while "12h" gives 0. A number too large for 64 bits also gives 0.
  return error == std::errc() && end == digits.data() + digits.size() ? value : 0;
}

int IntNumber(const char* experiment, const char* variable) {
  // Clamped before narrowing, so 3000000000 becomes 2147483647 instead of wrapping to a negative
  // number.
  return static_cast<int>(std::clamp<std::int64_t>(Number(experiment, variable), INT32_MIN, INT32_MAX));
}

// Case and surrounding spaces are ignored: " TRUE " and "1" are true, while "yes" and an absent
// variable are false.
bool Flag(const char* experiment, const char* variable) {
  const std::optional<std::string> text = Variable(experiment, variable);
  if (!text) { return false; }
  std::string word(Trimmed(*text));
  std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::tolower(c); });
  return word == "true" || word == "1";
}

// An absent list is silently empty and an unreadable one is logged. Both yield a default Record,
// so one bad list does not stop the others from being configured.
template <typename Record, typename Read>
Record ListVariable(const char* experiment, const char* variable, Read read) {
  const std::optional<std::string> text = Variable(experiment, variable);
  if (!text) { return Record{}; }
  std::optional<Record> record = read(*text);
  if (!record) {
    Logger::Error(std::string("DM configuration \"") + variable + "\" does not read");
    return Record{};
  }
  return std::move(*record);
}

// Keeps the calendar date and drops the time: 17:45 becomes 00:00 of the same day. The result is
// marked local to match the values from GetDateTimeNow.
DailyMissionCoordinator::DateTime LocalMidnight(const DailyMissionCoordinator::DateTime& at) {
  using DateTime = DailyMissionCoordinator::DateTime;
  return DateTime::FromParts(at.Year(), at.Month(), at.Day(), 0, 0, 0, 0, DateTime::Kind::Local);
}

}  // namespace

Engine::Handle<DailyMissionCoordinator>& DailyMissionCoordinator::Cached() {
  static Engine::Handle<DailyMissionCoordinator> cached;
  return cached;
}

// The tag is searched only while the handle is empty. When no object has the tag, or it lacks this
// component, the result is null and the next call searches again.
DailyMissionCoordinator* DailyMissionCoordinator::MainCoordinator() {
  Engine::Handle<DailyMissionCoordinator>& cached = Cached();
  if (!cached) {
    Engine::GameObject* object = Engine::GameObject::FindWithTag(Tag);
    cached = object ? object->GetComponent<DailyMissionCoordinator>() : nullptr;
  }
  return cached.Get();
}

DailyMissionCoordinator::DailyMissionCoordinator() = default;

// A copy starts as a fresh coordinator with the same scene references; it registers its own listeners.
DailyMissionCoordinator::DailyMissionCoordinator(const DailyMissionCoordinator& other)
    : Engine::Component(other),
      progressNotification(other.progressNotification),
      completedNotification(other.completedNotification) {}

DailyMissionCoordinator::~DailyMissionCoordinator() = default;

void DailyMissionCoordinator::DescribeReferences(Engine::References& refs) {
  refs.Required("progressNotification", progressNotification);
  refs.Required("completedNotification", completedNotification);
}

void DailyMissionCoordinator::Awake() {
  // The tracker gets a function instead of a pointer because the list is unset before the first
  // preparation and replaced at each new day. The function captures this object, so OnDestroy
  // drops the tracker.
  _dailyMissionTracker = std::make_unique<DailyMissionTracker>(
      [this]() -> std::vector<DailyMissionData>* { return _currentDailyMissions ? &*_currentDailyMissions : nullptr; });
  using Self = DailyMissionCoordinator;
  _listeners.Add(Events::NewGameClicked, Callback<>(this, &Self::OnGameStarted));
  _listeners.Add(Events::ReplayGameClicked, Callback<>(this, &Self::OnGameStarted));
  _listeners.Add(Events::ExperimentsAvailable, Callback<>(this, &Self::OnExperimentsAvailable));
  _listeners.Add(Events::TimeStampAvailable, Callback<>(this, &Self::OnTimeStampAvailable));
  _listeners.Add(Events::DailyMissionProgressIncreased, Callback<DailyMissionData>(this, &Self::OnProgressIncreased));
  _listeners.Add(Events::DailyMissionProgressResetted, Callback<DailyMissionData>(this, &Self::OnProgressResetted));
  _listeners.Add(Events::DailyMissionRewardCollected, Callback<DailyMissionData>(this, &Self::OnRewardCollected));
  _listeners.Add(Events::DailyMissionStartRewardedAdFlow,
                 Callback<DailyMissionData>(this, &Self::OnStartRewardedAdFlow));
}

void DailyMissionCoordinator::OnDestroy() {
  _listeners.RemoveAll();
  _dailyMissionTracker.reset();
}

void DailyMissionCoordinator::OnExperimentsAvailable() {
  _dailyMissionAmount = IntNumber(Experiment, "dailyMissionAmount");
  _missionResetHour = IntNumber(Experiment, "missionResetHour");
  _ftuPopUpShowAfter = IntNumber(Experiment, "ftuPopUpShowAfter");
  _ftuMaxLaterCount = IntNumber(Experiment, "ftuMaxLaterCount");
  // In a production build both fake-clock values stay off without being read, so the configuration
  // cannot move the mission clock there.
  _useFakeTimeStamp = !BuildInfo::isProductionBuild() && Flag(Experiment, "useFakeTimeStamp");
  _fakeTimeStamp = BuildInfo::isProductionBuild() ? 0 : Number(Experiment, "fakeTimeStamp");

  auto typeList = [](const char* variable) {
    return ListVariable<DailyMissionTypeList>(ListExperiment, variable, DailyMissionJson::ReadTypeList);
  };
  _dailyMissionFactory.DailyMissionAmount = _dailyMissionAmount;
  _dailyMissionFactory.Configure(
      typeList("startMissions"), typeList("engagementMissions"), typeList("eventMissions"), typeList("playMissions"),
      ListVariable<DailyMissionTypeRewardList>(ListExperiment, "rewards", DailyMissionJson::ReadRewardList),
      ListVariable<DailyMissionDifficultyDistribution>(Experiment, "difficultyDistribution",
                                                       DailyMissionJson::ReadDistribution),
      IntNumber(Experiment, "daysToUpdateDifficultyLevel"));
  _experimentsDataAvailable = true;
  if (_timeStampDataAvailable) { PrepareDailyMissions(); }
}

void DailyMissionCoordinator::OnTimeStampAvailable() {
  _timeStampDataAvailable = true;
  if (_experimentsDataAvailable) { PrepareDailyMissions(); }
}

DailyMissionCoordinator::DateTime DailyMissionCoordinator::GetDateTimeNow() const {
  std::int64_t seconds = _fakeTimeStamp;
  // The value counts seconds from the Unix epoch. With no daily challenge installed it is 0, so
  // the clock stands at the epoch itself.
  if (!_useFakeTimeStamp) {
    IDailyMissionChallenge* daily = IDailyMissionChallenge::Installed();
    seconds = daily ? daily->CurrentTimeStamp() : 0;
  }
  return DateTime::UnixEpoch().AddTicks(seconds * DateTime::TicksPerSecond).ToLocalTime();
}

// Fractions are cut off: 90.7 seconds left reads 90. The result turns negative once the clock is a
// second or more past the end and no new preparation has run.
std::chrono::seconds DailyMissionCoordinator::RemainingTime() const {
  return std::chrono::seconds(static_cast<std::int64_t>(_endDateTime.SecondsSince(GetDateTimeNow())));
}

void DailyMissionCoordinator::PrepareDailyMissions() {
  // A running timer has to stop first; StartEndOfDayTimer overwrites the handle, and the old
  // routine would then prepare a second time.
  if (_endOfDayTimer.IsRunning()) { StopRoutine(_endOfDayTimer); }
  const int last = DailyMissionPersistentStore::GetLastRecordedDayId();
  const DateTime now = GetDateTimeNow();
  const std::int64_t resetHour = std::clamp(_missionResetHour, 0, 23);
  const DateTime midnight = LocalMidnight(now);
  int missionDay = 0;
  // With a reset hour of 4, 02:30 on the 10th still belongs to the mission day of the 9th, which
  // ends at 04:00 on the 10th. From 04:00 on, the day is the 10th and ends at 04:00 on the 11th.
  // With a reset hour of 0 this branch is not taken.
  if (now.Hour() < resetHour) {
    _endDateTime = midnight.AddTicks(resetHour * SecondsPerHour * DateTime::TicksPerSecond);
    missionDay = MonthIdHelper::GetDayIdFromDateTime(midnight.AddTicks(-DateTime::TicksPerDay));
  } else {
    _endDateTime = midnight.AddTicks(DateTime::TicksPerDay + resetHour * SecondsPerHour * DateTime::TicksPerSecond);
    missionDay = MonthIdHelper::GetDayIdFromDateTime(now);
  }
  // Needs the _endDateTime set just above. It runs before any list is built, so the next roll-over
  // is scheduled even when nothing can be built now.
  StartEndOfDayTimer();

  std::optional<std::vector<DailyMissionData>> built;
  if (last != 0) {
    const DateTime lastStart =
        MonthIdHelper::GetLocalDateTimeFromDayId(last).AddTicks(resetHour * SecondsPerHour * DateTime::TicksPerSecond);
    // The 24 hours count from the reset hour of the recorded day, not from the moment the list was
    // made: with hour 4 and the 9th recorded, a new list is due from 04:00 on the 10th. After
    // several missed days only the current one is built. A clock set back before the recorded day
    // gives a negative difference and builds nothing.
    if (now.SecondsSince(lastStart) >= static_cast<double>(SecondsPerDay)) {
      built = _dailyMissionFactory.CreateMissionsForDay(missionDay);
    }
  } else {
    built = _dailyMissionFactory.GetFirstDayMissions(missionDay);
  }
  // An unset result means either that no new list is due or that the factory could not build one;
  // both leave a list already in memory untouched. The stored list is read only when memory holds
  // none, as after a restart.
  if (built) {
    _currentDailyMissions = std::move(built);
  } else if (!_currentDailyMissions) {
    _currentDailyMissions = DailyMissionPersistentStore::GetCurrentMissionList();
    // A day whose stored list was lost or damaged gets a new list rather than none until the next reset.
    if (!_currentDailyMissions && last != 0) {
      _currentDailyMissions = _dailyMissionFactory.CreateMissionsForDay(missionDay, false);
    }
  }
  PostMissionsUpdated();
}

void DailyMissionCoordinator::StartEndOfDayTimer() {
  // PrepareDailyMissions is public and may run on a component that is not awake yet; the list is
  // then still prepared, but without a timer.
  if (!GetGameObject() || !IsAwake()) { return; }
  // The extra second makes up for the fraction cut off by RemainingTime: with 59.6 seconds left it
  // counts 59 and waits 60, so the routine wakes after the day has ended. The minimum of 1 keeps a
  // remainder of zero or less from restarting the preparation in a tight loop.
  const float seconds = static_cast<float>(RemainingTime().count() + 1);
  _endOfDayTimer = StartRoutine(EndOfDayTimer(std::max(seconds, 1.0f)));
}

Engine::Routine DailyMissionCoordinator::EndOfDayTimer(float seconds) {
  co_yield Engine::WaitForSeconds{seconds};
  // This routine is ending: the preparation must not stop it from inside.
  _endOfDayTimer = {};
  PrepareDailyMissions();
}

void DailyMissionCoordinator::PostMissionsUpdated() {
  SolitaireMessenger::Broadcast<>(Events::DailyMissionCurrentMissionsUpdated);
}

void DailyMissionCoordinator::ShowNotification(const DailyMissionData& mission) {
  SolitaireTaskQueue* queue = SolitaireTaskQueue::MainTaskQueue();
  if (!queue) { return; }
  // The action may run much later, so it holds a handle that can be checked then and its own copy
  // of the mission as it stood when queued.
  Engine::Handle<DailyMissionCoordinator> self(this);
  queue->AddAction([self, mission] {
    SolitaireTaskQueue* active = SolitaireTaskQueue::MainTaskQueue();
    DailyMissionCoordinator* coordinator = self.Get();
    // The copied steps choose the popup: 2 of 3 shows progress, 3 of 3 shows completion.
    const bool open = mission.dailyMissionProgress.currentStep < mission.dailyMissionProgress.targetStep;
    if (coordinator && open && coordinator->progressNotification) {
      coordinator->progressNotification->ShowNotification(mission);
    } else if (coordinator && !open && coordinator->completedNotification) {
      coordinator->completedNotification->ShowNotification(mission);
    } else if (active) {
      // With no coordinator or no matching notification, nothing else here would end the action,
      // so it is completed at once and the queue can move on.
      active->CompleteActiveAction();
    }
  });
}

void DailyMissionCoordinator::OnProgressIncreased(DailyMissionData mission) {
  if (!_missionTabOpen) { ShowNotification(mission); }
  // Tests for equality, so the event goes out when the step lands exactly on the target. An open
  // missions tab holds back the popup but not this event.
  if (mission.dailyMissionProgress.currentStep == mission.dailyMissionProgress.targetStep) {
    QTrackEvents::SendMissionCompleteEvent(mission.descriptionKey, GetAnalyticsRewardString(mission),
                                           DailyMissionPersistentStore::GetLastRecordedDayId(),
                                           mission.dailyMissionProgress.targetStep);
  }
  PostMissionsUpdated();
}

void DailyMissionCoordinator::OnProgressResetted(DailyMissionData /*mission*/) {
  PostMissionsUpdated();
}

void DailyMissionCoordinator::OnRewardCollected(DailyMissionData mission) {
  if (!_currentDailyMissions) { return; }
  // The posted copy names a mission of the list; of equal ones the first still uncollected is paid.
  auto found = std::find_if(_currentDailyMissions->begin(), _currentDailyMissions->end(),
                            [&](const DailyMissionData& m) { return m.SameMission(mission) && !m.isRewardCollected; });
  // An unfinished mission is not paid: its collect button is never offered.
  if (found == _currentDailyMissions->end() || !found->IsComplete()) { return; }
  // The mission is marked and the list stored before anything is paid, so a repeated event no
  // longer matches it and an interruption cannot lead to a second payment.
  found->isRewardCollected = true;
  // Copied because the calls that grant rewards run other code, which could replace the list and
  // leave the iterator dangling.
  const std::vector<DailyMissionReward> rewards = found->dailyMissionRewards;
  DailyMissionPersistentStore::SetCurrentMissionList(*_currentDailyMissions);
  IDailyMissionCustomization* customization = IDailyMissionCustomization::Installed();
  // Types are matched by exact text. A type not named here is passed over, and so are decks and
  // backgrounds when no customization is installed; the mission stays collected either way.
  for (const DailyMissionReward& reward : rewards) {
    if (reward.type == "Hint") {
      HintManager::Instance().DidWinSpecialOffer(reward.amount);
    } else if (reward.type == "Shuffle") {
      ShuffleManager::Instance().DidWinSpecialOffer(reward.amount);
    } else if (reward.type == "Deck" && customization) {
      customization->AddDeckAmount(reward.optionalKey, reward.amount);
    } else if (reward.type == "Background" && customization) {
      customization->AddBackgroundAmount(reward.optionalKey, reward.amount);
    }
  }
  PostMissionsUpdated();
  SolitaireMessenger::Broadcast<>(Events::DailyMissionMissionCompleted);
}

void DailyMissionCoordinator::OnStartRewardedAdFlow(DailyMissionData mission) {
  // Kept here because FinishRewardedAdFlow is called without a mission. A second request replaces
  // the first.
  _dailyMissionDataToSkip = std::move(mission);
  if (IRewardedAds::IsReady(true)) { IRewardedAds::Show(RewardedVideoTarget::DailyMission); }
}

void DailyMissionCoordinator::FinishRewardedAdFlow() {
  if (!_dailyMissionDataToSkip || !_currentDailyMissions) { return; }
  // The request is copied and cleared before the skip, so a second report for the same video finds
  // nothing to do.
  const DailyMissionData toSkip = *_dailyMissionDataToSkip;
  _dailyMissionDataToSkip.reset();
  // The day may have rolled over while the video played: a mission no longer listed stays gone.
  if (!_dailyMissionFactory.SkipSelectedMission(*_currentDailyMissions, toSkip)) { return; }
  PostMissionsUpdated();
}

void DailyMissionCoordinator::OnGameStarted() {
  // Cleared first, so that none of the early returns below leaves the flag set from an earlier
  // game start.
  FirstTimeShouldShow = false;
  if (DoesFirstTimePopupShown() || _firstTimeShownInCurrentSession) { return; }
  // A limit of -1 means no limit. With 2, the pop-up stops once the stored count reaches 2; with
  // 0, a count of 0 already reaches it and the pop-up is not announced.
  if (_ftuMaxLaterCount != -1 &&
      Engine::Preferences::GetInt(Keys::DailyMissionFirstTimeCurrentLaterCount, 0) >= _ftuMaxLaterCount) {
    return;
  }
  const int games = Engine::Preferences::GetInt(Keys::DailyMissionTotalGameCount, 0);
  // The game now starting is included through games + 1. With a threshold of 3, the first two
  // starts are counted and the third announces the pop-up without being counted, so later starts
  // announce it again until it has been shown. With -1 it is never due, but games are still
  // counted.
  if (_ftuPopUpShowAfter == -1 || games + 1 < _ftuPopUpShowAfter) {
    Engine::Preferences::SetInt(Keys::DailyMissionTotalGameCount, games + 1);
    return;
  }
  FirstTimeShouldShow = true;
  SolitaireMessenger::Broadcast<>(Events::DailyMissionFirstTimePopUpShouldBeShown);
}

bool DailyMissionCoordinator::DoesFirstTimePopupShown() const {
  return Engine::Preferences::GetInt(Keys::DailyMissionFirstTimePopUpShowed, 0) == 1;
}

bool DailyMissionCoordinator::IsFirstRewardCollected() const {
  // Index 0 is the complete-all mission, so index 1 is the first ordinary one; the size check
  // covers a list without it.
  return _currentDailyMissions && _currentDailyMissions->size() > 1 && (*_currentDailyMissions)[1].isRewardCollected;
}

std::string DailyMissionCoordinator::GetLocalizedDescription(const std::string& descriptionKey, int parameter) const {
  const Engine::Localization& localization = Engine::Localization::Current();
  const std::string format = localization.GetTranslation("DMKey_" + descriptionKey);
  if (localization.CurrentLanguage() == "en") {
    // English passes a second argument for the plural ending: 3 gives "s", while 1 and also 0 give
    // none. Other languages receive the number alone, so their texts cannot rely on a second
    // placeholder.
    return Engine::Localization::FormatText(format, {std::to_string(parameter), parameter < 2 ? "" : "s"});
  }
  return Engine::Localization::FormatText(format, {std::to_string(parameter)});
}

std::string DailyMissionCoordinator::GetAnalyticsRewardString(const DailyMissionData& dailyMissionData) {
  return DailyMissionFactory::GetAnalyticsRewardString(dailyMissionData);
}
