#pragma once

#include "core/board/BusListeners.h"
#include "customization/missions/DailyMissionData.h"
#include "customization/missions/DailyMissionFactory.h"
#include "customization/missions/DailyMissionTracker.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"
#include "sdk/foundation/util/DateTime.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class DailyMissionProgressNotification;
class DailyMissionCompletedNotification;

// Runs the daily missions from the object tagged "MainBoard": the day's list, the roll-over at the
// remote reset hour on the daily challenge's server-corrected clock, the notifications of
// progress, the payment of collected rewards, skips by rewarded video and the pacing of the
// missions' first-time pop-up.
//
// Remote configuration: the experiments "Ruzaruvi_DailyMission" ("dailyMissionAmount",
// "missionResetHour", "difficultyDistribution", "daysToUpdateDifficultyLevel", "ftuPopUpShowAfter",
// "ftuMaxLaterCount", and outside production builds "useFakeTimeStamp" and "fakeTimeStamp") and
// "Ruzaruvi_DailyMission_List" ("startMissions", "engagementMissions", "eventMissions",
// "playMissions", "rewards"), read through IDailyMissionConfiguration on every
// "ExperimentsAvailable". Absent numbers read 0; a list text that does not read counts as empty.
//
// Day policy:
// - Nothing is prepared until both "ExperimentsAvailable" and "TimeStampAvailable" have arrived in
//   this run; after that every arrival of either prepares again, and a timer prepares 1 s after the
//   end of each mission day.
// - A mission day runs from the reset hour (local time, 0 to 23; other values are held to that
//   range) to the same hour of the next day. A new list is built once 24 hours have passed since
//   the start of the stored list's day; the very first list is the start missions.
// - A configuration that cannot build a day builds nothing: the list in memory, else the stored
//   one, stays.
//
// Preference keys written here: "DailyMissionTotalGameCount" (int, game starts counted while the
// first-time pop-up is not yet due); the list keys are those of DailyMissionPersistentStore.
class DailyMissionCoordinator : public Engine::Component {
 public:
  using DateTime = Qavix::Core::Util::DateTime;

  static constexpr const char* Tag = "MainBoard";
  static constexpr const char* Experiment = "Ruzaruvi_DailyMission";
  static constexpr const char* ListExperiment = "Ruzaruvi_DailyMission_List";

  static DailyMissionCoordinator* MainCoordinator();

  DailyMissionCoordinator();
  DailyMissionCoordinator(const DailyMissionCoordinator& other);
  ~DailyMissionCoordinator() override;

  void DescribeReferences(Engine::References& refs) override;
  void Awake() override;
  void OnDestroy() override;

  // Today's list, index 0 the complete-all mission; null before the first preparation.
  const std::vector<DailyMissionData>* CurrentDailyMissions() const {
    return _currentDailyMissions ? &*_currentDailyMissions : nullptr;
  }
  int DailyMissionAmount() const { return _dailyMissionAmount; }
  bool FirstTimeShouldShow = false;
  // End of the current mission day, local time.
  DateTime EndDateTime() const { return _endDateTime; }
  std::chrono::seconds RemainingTime() const;
  // The mission clock in local time: the fake clock when it is on, else the daily challenge's.
  DateTime GetDateTimeNow() const;
  std::string GetLocalizedDescription(const std::string& descriptionKey, int parameter) const;
  static std::string GetAnalyticsRewardString(const DailyMissionData& dailyMissionData);
  void FirstTimePopupShown() { _firstTimeShownInCurrentSession = true; }
  // The missions' first-time pop-up has been shown ("DailyMissionFirstTimePopUpShowed" holds 1).
  bool DoesFirstTimePopupShown() const;
  bool IsFirstRewardCollected() const;
  // The ad service's report that a video for RewardedVideoTarget::DailyMission has paid out.
  void FinishRewardedAdFlow();

  // The missions tab reports whether it is open: progress while it is open queues no notification.
  void SetMissionTabOpen(bool open) { _missionTabOpen = open; }

  // Scene references of the game screen's notifications; without one its popup action ends at once.
  DailyMissionProgressNotification* progressNotification = nullptr;
  DailyMissionCompletedNotification* completedNotification = nullptr;

  // For tests and the screens.
  DailyMissionFactory& Factory() { return _dailyMissionFactory; }
  bool TimeStampDataAvailable() const { return _timeStampDataAvailable; }
  bool ExperimentsDataAvailable() const { return _experimentsDataAvailable; }
  void PrepareDailyMissions();

 private:
  static Engine::Handle<DailyMissionCoordinator>& Cached();

  void OnExperimentsAvailable();
  void OnTimeStampAvailable();
  void OnGameStarted();
  void OnProgressIncreased(DailyMissionData mission);
  void OnProgressResetted(DailyMissionData mission);
  void OnRewardCollected(DailyMissionData mission);
  void OnStartRewardedAdFlow(DailyMissionData mission);
  void StartEndOfDayTimer();
  Engine::Routine EndOfDayTimer(float seconds);
  void PostMissionsUpdated();
  void ShowNotification(const DailyMissionData& mission);

  DailyMissionFactory _dailyMissionFactory;
  std::unique_ptr<DailyMissionTracker> _dailyMissionTracker;
  BusListeners _listeners;
  std::optional<std::vector<DailyMissionData>> _currentDailyMissions;
  std::optional<DailyMissionData> _dailyMissionDataToSkip;
  DateTime _endDateTime;
  Engine::RoutineHandle _endOfDayTimer;
  int _dailyMissionAmount = 0;
  int _missionResetHour = 0;
  int _ftuPopUpShowAfter = -1;
  int _ftuMaxLaterCount = -1;
  bool _useFakeTimeStamp = false;
  std::int64_t _fakeTimeStamp = 0;
  bool _firstTimeShownInCurrentSession = false;
  bool _timeStampDataAvailable = false;
  bool _experimentsDataAvailable = false;
  bool _missionTabOpen = false;
};
