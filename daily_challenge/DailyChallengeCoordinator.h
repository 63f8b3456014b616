#pragma once

#include "core/board/BusListeners.h"
#include "daily_challenge/AvailabilityError.h"
#include "daily_challenge/MonthlyProgress.h"
#include "daily_challenge/RewardedAdInfo.h"
#include "daily_challenge/TimeStampResult.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"
#include "sdk/foundation/util/DateTime.h"

#include <array>
#include <bitset>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ToolbarTooltip;

// Runs the daily challenge from the object tagged "MainBoard": the server-corrected clock, the
// special-event window, the twelve monthly deal lists, the flow of daily games (start, resume at
// launch, the next day after a win), past days unlocked with rewarded ads, and the counts the
// screens read. Day ids are yyyymmdd; a daily-challenge game's seed is the negated day id.
//
// Server time policy:
// - GET "<game web address>/time.php" through the operations' web client when created and on every
//   resume; the address is the setting "game.webAddress".
// - A reply that fails, does not parse, or has no positive "timestamp" is a failure: the request is
//   made again after the retry interval (5 s with the game's net settings) once the device is
//   online. While a retry waits, a further failure adds none.
// - Until the operations' web client is installed the request waits; that is not a failure.
// - Until the first good reply the clock stands at 0: no event is active and nothing that rolls on
//   the server day (the rewarded-ad counter) rolls.
//
// Deal lists: the experiment "Ruzaruvi_DailyChallenge_Lists", variables "january" to "december",
// one line per day (split at every line feed, empty lines kept), each line the day's deck as
// comma-separated card numbers. A day is dealt from its line only when that line holds the 52 card
// numbers 1 to 52 once each; a missing or bad line is logged and costs that day alone.
//
// Preference keys written here:
//   "DailyChallengeSpecialEventShownStartPopupId"  int, the id of the event whose start was announced
//   "DailyChallengeSpecialEventShownEndPopupId"    int, the id of the event whose end was announced
//   "DailyChallengeBackupList"                     string, the deal line last built, as received
//   "DailyChallengeBackupListDayId"                int, the day that line was built for; the line is
//                                                  dealt again only for that day
class DailyChallengeCoordinator : public Engine::Component {
 public:
  using DateTime = Qavix::Core::Util::DateTime;

  static constexpr const char* Tag = "MainBoard";
  static constexpr const char* ListsExperiment = "Ruzaruvi_DailyChallenge_Lists";
  static constexpr const char* Experiment = "Ruzaruvi_DailyChallenge";
  static constexpr const char* WebAddressSetting = "game.webAddress";
  static constexpr std::string_view BackupListSeedKey = "DailyChallengeBackupListDayId";

  static DailyChallengeCoordinator* MainCoordinator();

  void DescribeReferences(Engine::References& refs) override;
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  // Clock and special event. Unix seconds; all read 0 (1970) until the first server reply.
  std::int64_t CurrentTimeStamp() const;
  // The server instant in the device's local time zone.
  DateTime Now() const;
  bool IsSpecialEventActive() const;
  bool DoesSpecialEventEnded() const;
  std::int64_t RemainingSecondsForSpecialEvent() const;
  std::chrono::seconds SpecialEventRemainingToEndDateTime() const;
  std::chrono::seconds SpecialEventRemainingToStartDateTime() const;
  // The event is active and less than 12 hours of it are left in total.
  bool IsSpecialEventEndLessThanTwelveHours() const;
  bool ShouldShowSpecialEventStartedPopUp() const;
  void DidShowSpecialEventStartPopup();

  // Flow and games.
  void StartNewGame(const DateTime& date);
  // The negated id of the active day; asked by the game engine it first posts
  // "DailyMissionDailyChallengeGameStarted".
  int GetSeedForCurrentGame(bool askedByEngine);
  // The day's 52 card numbers in dealing order. Without a usable line for the day, the stored line
  // when it was stored for this very seed; otherwise nothing (the game engine then deals the seed's
  // own shuffle).
  std::vector<int> GetDeckFromSeed(int seed);
  // The board restored a saved game of this seed; a negative one is resumed once data is in.
  void LoadedGameWithSeed(int seed);
  int LoadedSeed() const { return _loadedSeed; }
  void GameWon(int seed, int duration, int score, int moveCount);
  void OpenCalendarPanel();
  bool IsAvailable(AvailabilityError& error) const;
  bool IsConnectionExist() const;

  // Rewarded-ad unlocks of past days.
  void ShowRewardedAd(const DateTime& date);
  void RewardedAdCompleted();
  RewardedAdInfo& GetRewardedAdInfo();
  bool IsRewardedAdDayUnlocked(int dayId);
  int GetWatchedRewardedAdCount(int dayId);
  int GetPlayedRewardedGameCount();
  bool IsOffersAvailable();

  // Counts read by the home button, the missions and the calendar.
  int TotalChallengeCount() const;
  int SolvedChallengeCount() const;
  int RemainingChallengeCount() const { return TotalChallengeCount() - SolvedChallengeCount(); }
  bool IsCurrentDaySolved() const;
  bool IsAnyUnsolvedChallengeAvailable() const;

  // The text of a successful time server reply; one without a positive "timestamp" fails.
  void TimeStampReceived(const std::string& text);

  // Testers' menu.
  void DebugStartSpecialEvent();
  void DebugEndSpecialEvent();

  // An integer variable of an experiment of the last reply; 0 when it is missing or not a number.
  static int ExperimentIntVariable(const char* experiment, const char* name);

  // Remote configuration of "Ruzaruvi_DailyChallenge".
  int AllowedRewardedGameCountPerDay = 0;
  int RequiredRewardedAdPerGame = 0;
  int ActiveDayId = 0;
  bool ShouldShowPrevious2Month = false;
  int BronzeCupDaysLimit = 0;
  int SilverCupDaysLimit = 0;
  std::int64_t SpecialEventStartTimeStamp = 0;
  std::int64_t SpecialEventEndTimeStamp = 0;
  int SpecialEventId = 0;
  std::int64_t NextSpecialEventStartTimeStamp = 0;
  bool UseVexoForSpecialEventTimeStamps = false;
  // The next interstitial check is to be skipped; read and cleared by the ad service.
  bool PlayButtonShouldBeConsumedForInterstitial = false;

  // Scene reference of the toolbar's tooltip, for the data-fetch notice.
  ToolbarTooltip* toolbarTooltip = nullptr;

  // For the screens and tests: what has arrived in this run.
  bool TimeStampDataAvailable() const { return _timeStampDataAvailable; }
  bool ExperimentsDataAvailable() const { return _experimentsDataAvailable; }
  // A server time request or the experiments request failed in this run; never cleared, so while
  // the lists are missing the calendar answers with the no-connection notice.
  bool IsRequestFailed() const { return _isRequestFailed; }
  bool IsRetryWaiting() const { return _retryWaiting; }
  // Whether every day the month (1 to 12) can have has a usable deal line.
  bool HasUsableList(int month) const;
  // Whether the day (yyyymmdd) has a usable deal line.
  bool HasUsableLine(int dayId) const;
  // The days of a month (1 to 12) whose line of the month's deal list (one line per day) holds a
  // deck: bit d - 1 for day d. Public for the deal-list fuzz target.
  static std::bitset<31> UsableDays(const std::string& text, int month);
  static std::bitset<31> UsableDays(const std::vector<std::string>& lines, int month);

 private:
  static constexpr const char* TimePath = "/time.php";
  static constexpr std::array<const char*, 12> MonthVariables = {"january",   "february", "march",    "april",
                                                                 "may",       "june",     "july",     "august",
                                                                 "september", "october",  "november", "december"};

  static Engine::Handle<DailyChallengeCoordinator>& Cached();

  bool DoesSpecialEventStarted() const;
  void DidShowSpecialEventEndPopup();
  const RewardedAdDay* GetRewardedAdDay(int dayId);
  int GetClosestAvailableRewardedDayId();

  void RegisterListeners();
  void RequestUnixTimeStamp();
  void SendTimeStampRequest();
  void TimeStampFailed(const std::string& why);
  void CheckSpecialEvent();
  void LoadLists();
  void DataReceived();
  void ActivateFlowFromLoad();
  void PassBetweenGamesTasks();
  void OnExperimentsAvailable();
  void RefreshAnnouncementFlags();
  void OnInterstitialDismissed();
  void OnInterstitialNotReady();
  int TodayDayId() const;
  // The validated line of a day, or null.
  const std::string* LineForDay(int dayId) const;

  BusListeners _listeners;
  std::vector<std::vector<std::string>> lists;
  std::array<std::bitset<31>, 12> _usableDays{};
  bool _timeStampDataAvailable = false;
  bool _experimentsDataAvailable = false;
  std::int64_t _lastTimeStamp = 0;
  std::int64_t _lastUpdatedSecond = 0;
  double _secondsSinceLastTimeStamp = 0.0;
  bool _didShowSpecialEventStartPopup = false;
  bool _didShowSpecialEventEndPopup = false;
  int _loadedSeed = 0;
  int _selectedDayIdForRewardedAd = 0;
  int _playButtonInterstitialFrequency = 0;
  int _playButtonCurrentClickCount = 0;
  bool _isPlayButtonRequestedInterstitial = false;
  bool _isRequestFailed = false;
  bool _dailyChallengeWonReceived = false;
  // "NewGameClicked" is being posted by `StartNewGame`.
  bool _startingFromCalendar = false;
  std::optional<RewardedAdInfo> _rewardedAdInfo;
  // The time request waits for the operations' web client.
  bool _requestWaitingForClient = false;
  bool _retryWaiting = false;
  double _retryCountdown = 0.0;
};
