/*
 * Runs the daily challenge on two inputs that arrive independently, a server time stamp and the
 * remote deal lists; whichever comes second starts the shared setup, and later time replies repeat
 * it. Between replies a clock advances by frame time and drives the retry, the special event's
 * announcements and its countdown. A daily game is known by the negated id of its day, which leads
 * back to its deal line when dealt and to its month record when won. Rewarded-ad unlocks are
 * loaded on first use and written back on each change.
 */
#include "daily_challenge/DailyChallengeCoordinator.h"

#include "daily_challenge/CalendarUtils.h"

#include "core/aids/EasyToWinManager.h"
#include "core/board/Board.h"
#include "core/build/BuildInfo.h"
#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/bus/SolitaireTask.h"
#include "core/bus/SolitaireTaskQueue.h"
#include "core/game/MonthIdHelper.h"
#include "core/log/Logger.h"
#include "core/platform/SolitairePlayerPrefsKeys.h"
#include "customization/DailyMissionCoordinator.h"
#include "daily_challenge/DailyChallengeManager.h"
#include "daily_challenge/DailyChallengePersistentStore.h"
#include "daily_challenge/DailyChallengeRecordJson.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/Settings.h"
#include "engine/prefs/DamagedStoredValue.h"
#include "engine/prefs/Preferences.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/References.h"
#include "engine/runtime/Time.h"
#include "operations/IDailyChallengeOperations.h"
#include "sdk/foundation/net/IWebRequest.h"
#include "sdk/foundation/net/WebRequestBase.h"
#include "sdk/foundation/tasks/QTaskExtensions.h"
#include "ui/IRewardedAds.h"
#include "ui/ToolbarTooltip.h"

#include <algorithm>
#include <bitset>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

namespace {

using Keys = SolitairePlayerPrefsKeys;
using Events = SolitaireMessengerEvents;
using Qavix::Core::Net::WebResult;

// Wait between time stamp attempts while no operations object is installed to name its own
// interval.
constexpr int DefaultRetryIntervalSeconds = 5;

// The result is a view into the same text, so it must not outlive it. The casts are needed because
// std::isspace is undefined for negative char values.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) { text.remove_prefix(1); }
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) { text.remove_suffix(1); }
  return text;
}

// std::from_chars accepts neither white space nor a leading plus, so both go first. The number
// must then fill the rest of the text: " +7 " gives 7, while "12a", an empty text or a number
// beyond int gives none.
std::optional<int> ParseInt(std::string_view text) {
  text = Trim(text);
  if (!text.empty() && text.front() == '+') { text.remove_prefix(1); }
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) { return std::nullopt; }
  return value;
}

// Case and surrounding white space do not matter. Other texts such as "1" or "yes" give none
// rather than false, which leaves the fallback to the caller.
std::optional<bool> ParseBool(std::string_view text) {
  text = Trim(text);
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  if (lower == "true") { return true; }
  if (lower == "false") { return false; }
  return std::nullopt;
}

// A deal line: the 52 card numbers 1 to 52, each once, comma-separated; none for anything else.
std::optional<std::vector<int>> ParseDeck(std::string_view line) {
  std::vector<int> deck;
  // 53 bits let a card number from 1 to 52 index its own bit directly; bit 0 stays unused.
  std::bitset<53> seen;
  std::size_t start = 0;
  // The end position itself is still visited, so an empty line or a trailing comma yields an empty
  // last piece, which ParseInt refuses. After the last piece start is size + 1 and the loop ends.
  while (start <= line.size()) {
    const std::size_t comma = std::min(line.find(',', start), line.size());
    const std::optional<int> card = ParseInt(line.substr(start, comma - start));
    if (!card || *card < 1 || *card > 52 || seen[static_cast<std::size_t>(*card)]) { return std::nullopt; }
    seen.set(static_cast<std::size_t>(*card));
    deck.push_back(*card);
    start = comma + 1;
  }
  // Only a short line gets refused here: a 53rd card would already have failed above as a repeat
  // or as out of range.
  if (deck.size() != 52) { return std::nullopt; }
  return deck;
}

// The most days a month can have in any year: the lists serve every year.
int MostDaysOfMonth(int month) {
  // Only February's length depends on the year, so the other months can be asked for in a fixed
  // year: April becomes month id 200004.
  return month == 2 ? 29 : MonthIdHelper::GetDaysInMonthForMonthId(2000 * 100 + month);
}

// There is always at least one line, and a text ending in a line feed yields an empty last one. A
// carriage return stays at the end of its line; ParseInt later trims it off the last card.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t feed = text.find('\n', start);
    if (feed == std::string::npos) {
      lines.push_back(text.substr(start));
      return lines;
    }
    lines.push_back(text.substr(start, feed - start));
    start = feed + 1;
  }
}

const char* TrueFalse(bool value) {
  return value ? "True" : "False";
}

IDailyChallengeOperations* Operations() {
  return IDailyChallengeOperations::Installed();
}

// None without installed operations, so callers treat that case like a variable that has no value.
std::optional<std::string> Variable(const char* experiment, const char* name) {
  IDailyChallengeOperations* operations = Operations();
  return operations ? operations->GetVariableValueForExperiment(experiment, name) : std::nullopt;
}

// A missing or unreadable variable reads as 0.
int IntVariable(const char* name) {
  return DailyChallengeCoordinator::ExperimentIntVariable(DailyChallengeCoordinator::Experiment, name);
}

// A missing or unreadable variable reads as false.
bool BoolVariable(const char* name) {
  const std::optional<std::string> text = Variable(DailyChallengeCoordinator::Experiment, name);
  return text ? ParseBool(*text).value_or(false) : false;
}

MonthlyProgressKeeper& Months() {
  return DailyChallengeManager::Instance().MonthlyProgressKeeper();
}

}  // namespace

// One handle for the whole run, kept inside the function so that it is created on first use.
Engine::Handle<DailyChallengeCoordinator>& DailyChallengeCoordinator::Cached() {
  static Engine::Handle<DailyChallengeCoordinator> cached;
  return cached;
}

// Searches by tag only while the handle is empty. A failed search leaves it empty, so the next
// call searches again; callers must expect null.
DailyChallengeCoordinator* DailyChallengeCoordinator::MainCoordinator() {
  Engine::Handle<DailyChallengeCoordinator>& cached = Cached();
  if (!cached) {
    Engine::GameObject* object = Engine::GameObject::FindWithTag(Tag);
    cached = object ? object->GetComponent<DailyChallengeCoordinator>() : nullptr;
  }
  return cached.Get();
}

void DailyChallengeCoordinator::DescribeReferences(Engine::References& refs) {
  refs.Required("toolbarTooltip", toolbarTooltip);
}

void DailyChallengeCoordinator::Awake() {
  RegisterListeners();
  RequestUnixTimeStamp();
}

void DailyChallengeCoordinator::OnDestroy() {
  _listeners.RemoveAll();
}

// The clock advances only in Update, by frame time, so a return from the background asks the
// server for the time again.
void DailyChallengeCoordinator::OnApplicationPause(bool paused) {
  if (!paused) { RequestUnixTimeStamp(); }
}

void DailyChallengeCoordinator::RegisterListeners() {
  _listeners.Add(Events::ExperimentsAvailable, Callback<>(this, &DailyChallengeCoordinator::OnExperimentsAvailable));
  _listeners.Add(Events::DailyChallengeListsExperimentsAvailable,
                 Callback<>(this, &DailyChallengeCoordinator::LoadLists));
  _listeners.Add(Events::VexoRequestFailed, Callback<>(this, [this] { _isRequestFailed = true; }));
  // New game and replay share one handler, since both are a break between games in which the info
  // bar and the trophy popup can be shown.
  _listeners.Add(Events::NewGameClicked, Callback<>(this, &DailyChallengeCoordinator::PassBetweenGamesTasks));
  _listeners.Add(Events::ReplayGameClicked, Callback<>(this, &DailyChallengeCoordinator::PassBetweenGamesTasks));
  _listeners.Add(Events::InterstitialDismissed, Callback<>(this, &DailyChallengeCoordinator::OnInterstitialDismissed));
  _listeners.Add(Events::InterstitialNotReady, Callback<>(this, &DailyChallengeCoordinator::OnInterstitialNotReady));
  // The win is only noted here; PassBetweenGamesTasks turns it into a popup at the next new game
  // or replay.
  _listeners.Add(Events::DailyChallengeTrophyWon,
                 Callback<MonthlyProgress>(this, [this](MonthlyProgress) { _dailyChallengeWonReceived = true; }));
}

// ---- Server time ----------------------------------------------------------------------------

void DailyChallengeCoordinator::RequestUnixTimeStamp() {
  // Without a client or an address the request is only marked as waiting, and Update calls this
  // again on each frame until both are there.
  IDailyChallengeOperations* operations = Operations();
  std::shared_ptr<Qavix::Core::Net::IWebClient> client = operations ? operations->WebClient() : nullptr;
  if (!client) {
    _requestWaitingForClient = true;
    return;
  }
  std::string address = Engine::Settings::Get(WebAddressSetting);
  if (address.empty()) {
    // Logged only on the first of these waiting frames; otherwise the retry from Update would
    // write the line every frame.
    if (!_requestWaitingForClient) {
      Logger::Info(std::string("DC server time waits for the setting ") + WebAddressSetting);
    }
    _requestWaitingForClient = true;
    return;
  }
  _requestWaitingForClient = false;
  // Dropping trailing slashes makes the joined address the same whether or not the setting ends in
  // one.
  while (!address.empty() && address.back() == '/') { address.pop_back(); }
  std::shared_ptr<Qavix::Core::Net::WebRequestBase> request =
      client->CreateRequest(Qavix::Core::Net::WebMethod::Get, address + TimePath, std::nullopt);
  if (!request) {
    TimeStampFailed("the web client made no request");
    return;
  }
  // The reply can arrive after this object is gone, so the callback holds a handle and checks it
  // instead of capturing a raw pointer.
  Engine::Handle<DailyChallengeCoordinator> self(this);
  // Every outcome is handled here: a request whose task faulted is retried like any failed one, so
  // the clock is never left without a further attempt.
  Qavix::Core::Tasks::QTaskExtensions::Callback(request->Send(), [self](const Engine::Tasks::Task<WebResult>& task) {
    DailyChallengeCoordinator* coordinator = self.Get();
    if (!coordinator) { return; }
    // Checked before Result() is read, because a faulted or cancelled task has no result to give.
    if (!task.IsCompletedSuccessfully()) {
      coordinator->TimeStampFailed("the request did not complete");
      return;
    }
    const WebResult& result = task.Result();
    // A task can complete normally and still carry a failed request or one without a response.
    if (!result.IsSuccessful() || !result.Response()) {
      coordinator->TimeStampFailed(result.ToString());
      return;
    }
    coordinator->TimeStampReceived(result.Response()->Text());
  });
}

// Takes over a new server time and, with it, the special event's times. An unusable reply changes
// neither and goes the way of a failed request, including the retry.
void DailyChallengeCoordinator::TimeStampReceived(const std::string& text) {
  const std::optional<TimeStampResult> reply = DailyChallengeRecordJson::ReadTimeStampResult(text);
  // The records keep 32-bit seconds: a later time would roll every month and book years of trophies.
  if (!reply || reply->timestamp <= 0 || reply->timestamp > std::numeric_limits<std::int32_t>::max()) {
    TimeStampFailed("the reply holds no usable time stamp: " + text);
    return;
  }
  Logger::Info("DC TimeStampReceived: " + text);
  // Only the event is dropped in this case; the time stamp of the same reply is still used.
  if (reply->specialEventRejected) {
    Logger::Error("DC TimeStamp special event dropped: a field is not a 32-bit whole number; no event is active");
  }
  _lastTimeStamp = reply->timestamp;
  // Event times from the reply count unless the lists are loaded and the experiment supplies the
  // event times itself; then the reply must not overwrite them.
  if (!_experimentsDataAvailable || !UseVexoForSpecialEventTimeStamps) {
    SpecialEventStartTimeStamp = reply->special_event.start;
    SpecialEventEndTimeStamp = reply->special_event.end;
    SpecialEventId = reply->special_event.id;
    NextSpecialEventStartTimeStamp = reply->special_event.next_event_start;
  }
  _timeStampDataAvailable = true;
  // Elapsed time is counted from the newest stamp, so it restarts together with it; keeping the
  // old value would push the clock ahead.
  _secondsSinceLastTimeStamp = 0.0;
  SolitaireMessenger::Broadcast<>(Events::TimeStampAvailable);
  // If the lists are still to come, LoadLists makes this call instead. Later replies, such as the
  // one after a resume, come through here again and so notice a new month.
  if (_experimentsDataAvailable) { DataReceived(); }
}

void DailyChallengeCoordinator::TimeStampFailed(const std::string& why) {
  _isRequestFailed = true;
  Logger::Error("DC TimeStamp request failed: " + why);
  // A countdown that already runs is left alone, so repeated failures do not keep pushing the next
  // attempt back.
  if (_retryWaiting) { return; }
  IDailyChallengeOperations* operations = Operations();
  const int interval = operations ? operations->RetryIntervalSeconds() : DefaultRetryIntervalSeconds;
  _retryWaiting = true;
  _retryCountdown = interval;
}

void DailyChallengeCoordinator::Update() {
  const double delta = Engine::Time::UnscaledDeltaTime();
  if (_requestWaitingForClient) { RequestUnixTimeStamp(); }
  if (_retryWaiting) {
    _retryCountdown -= delta;
    // While offline the countdown runs on below zero, so the request goes out on the first frame
    // with a connection.
    if (_retryCountdown <= 0.0 && IsConnectionExist()) {
      _retryWaiting = false;
      RequestUnixTimeStamp();
    }
  }
  // A window that waits between frames wakes for the retry.
  if (_retryWaiting) { Engine::Application::WakeIn(std::max(0.0, _retryCountdown)); }
  // Without a first time stamp there is no clock to advance and no event to check.
  if (_lastTimeStamp == 0) { return; }
  _secondsSinceLastTimeStamp += delta;
  if (_experimentsDataAvailable) { CheckSpecialEvent(); }
  const std::int64_t now = CurrentTimeStamp();
  // Frames come many times a second, so the remaining seconds last sent are remembered and the
  // timer event goes out once per second of the countdown.
  if (SpecialEventStartTimeStamp < now && now <= SpecialEventEndTimeStamp &&
      SpecialEventEndTimeStamp - now != _lastUpdatedSecond) {
    SolitaireMessenger::Broadcast<>(Events::DailyChallengeSpecialEventTimerUpdate);
    _lastUpdatedSecond = SpecialEventEndTimeStamp - now;
  }
  // ... and for the special event: its start, each change of its countdown's text (which shows
  // seconds only in the last hour), its end.
  if (now <= SpecialEventEndTimeStamp) {
    // The rest of the current second: with 12.3 seconds elapsed this is 0.7.
    const double toNextSecond = 1.0 - (_secondsSinceLastTimeStamp - std::floor(_secondsSinceLastTimeStamp));
    // With 10 seconds to the start and 0.3 of the current second gone, the wake comes in 10.7
    // seconds. The clock then reads start + 1, the first second in which the event counts as
    // active.
    const std::int64_t wholeSeconds =
        now <= SpecialEventStartTimeStamp
            ? SpecialEventStartTimeStamp - now
            : CalendarUtils::SecondsUntilShortTextChanges(std::chrono::seconds(SpecialEventEndTimeStamp - now));
    Engine::Application::WakeIn(static_cast<double>(wholeSeconds) + toNextSecond);
  }
}

// Whole seconds, rounded down: a second counts once it has fully passed.
std::int64_t DailyChallengeCoordinator::CurrentTimeStamp() const {
  return _lastTimeStamp + static_cast<std::int64_t>(std::floor(_secondsSinceLastTimeStamp));
}

// Unlike CurrentTimeStamp this keeps the fraction of a second and converts to the device's local
// time, so its day can differ from the UTC day.
DailyChallengeCoordinator::DateTime DailyChallengeCoordinator::Now() const {
  const auto ticks = static_cast<std::int64_t>(std::llround(_secondsSinceLastTimeStamp * DateTime::TicksPerSecond));
  return DateTime::UnixEpoch().AddTicks(_lastTimeStamp * DateTime::TicksPerSecond + ticks).ToLocalTime();
}

int DailyChallengeCoordinator::TodayDayId() const {
  return MonthIdHelper::GetDayIdFromUnixTimeStamp(CurrentTimeStamp());
}

// ---- Special event --------------------------------------------------------------------------

bool DailyChallengeCoordinator::IsSpecialEventActive() const {
  // The start is excluded and the end included: an event from 100 to 200 is active from 101 to
  // 200. DoesSpecialEventEnded first holds at 201, so the two are never true together.
  const std::int64_t now = CurrentTimeStamp();
  return SpecialEventStartTimeStamp < now && now <= SpecialEventEndTimeStamp;
}

bool DailyChallengeCoordinator::DoesSpecialEventStarted() const {
  return SpecialEventStartTimeStamp < CurrentTimeStamp();
}

bool DailyChallengeCoordinator::DoesSpecialEventEnded() const {
  return SpecialEventEndTimeStamp < CurrentTimeStamp();
}

// Not clamped: the value is negative once the end has passed, so it means little without a check
// that the event is active.
std::int64_t DailyChallengeCoordinator::RemainingSecondsForSpecialEvent() const {
  return SpecialEventEndTimeStamp - CurrentTimeStamp();
}

std::chrono::seconds DailyChallengeCoordinator::SpecialEventRemainingToEndDateTime() const {
  return std::chrono::seconds(RemainingSecondsForSpecialEvent());
}

// Counts to the current event's start while that lies ahead, then to the next event's start, and
// gives zero when neither is in the future.
std::chrono::seconds DailyChallengeCoordinator::SpecialEventRemainingToStartDateTime() const {
  const std::int64_t now = CurrentTimeStamp();
  if (SpecialEventStartTimeStamp - now > 0) { return std::chrono::seconds(SpecialEventStartTimeStamp - now); }
  if (NextSpecialEventStartTimeStamp - now > 0) { return std::chrono::seconds(NextSpecialEventStartTimeStamp - now); }
  return std::chrono::seconds(0);
}

// Less than twelve hours left in all: an event with a day and six hours to go does not end soon,
// although the hours of its remaining time alone are six.
bool DailyChallengeCoordinator::IsSpecialEventEndLessThanTwelveHours() const {
  return IsSpecialEventActive() && RemainingSecondsForSpecialEvent() < 12 * 3600;
}

bool DailyChallengeCoordinator::ShouldShowSpecialEventStartedPopUp() const {
  return IsSpecialEventActive() && !_didShowSpecialEventStartPopup;
}

void DailyChallengeCoordinator::DidShowSpecialEventStartPopup() {
  // The flag silences the popup for this run, the stored id for later runs, where
  // RefreshAnnouncementFlags compares it.
  _didShowSpecialEventStartPopup = true;
  Engine::Preferences::SetInt(Keys::DailyChallengeSpecialEventShownStartPopupId, SpecialEventId);
}

void DailyChallengeCoordinator::DidShowSpecialEventEndPopup() {
  _didShowSpecialEventEndPopup = true;
  Engine::Preferences::SetInt(Keys::DailyChallengeSpecialEventShownEndPopupId, SpecialEventId);
}

// Called on each frame once time and lists are there. Event popups hold back until the
// introductions to the daily challenge and the daily missions have been shown; the flags then
// limit each announcement to one.
void DailyChallengeCoordinator::CheckSpecialEvent() {
  if (DailyChallengeManager::Instance().ShouldShowFirstTimePopup()) { return; }
  DailyMissionCoordinator* missions = DailyMissionCoordinator::MainCoordinator();
  const bool missionsIntroduced = missions && missions->DoesFirstTimePopupShown();
  if (!missionsIntroduced) { return; }
  if (IsSpecialEventActive() && !_didShowSpecialEventStartPopup) {
    SolitaireMessenger::Broadcast<>(Events::DailyChallengeSpecialEventStartPopupShouldBeShown);
    SolitaireMessenger::Broadcast<>(Events::DailyChallengeShowSpecialEventTimer);
    DidShowSpecialEventStartPopup();
  }
  // An end is announced only to a player who was told of the start, so an event that passed unseen
  // ends silently.
  if (DoesSpecialEventEnded() && _didShowSpecialEventStartPopup && !_didShowSpecialEventEndPopup) {
    SolitaireMessenger::Broadcast<>(Events::DailyChallengeSpecialEventEndPopupShouldBeShown);
    SolitaireMessenger::Broadcast<>(Events::DailyChallengeHideSpecialEventTimer);
    // The event opened days that are otherwise closed. Once it is over, the day in play keeps the
    // flow only if it is today or was unlocked by ads.
    if (TodayDayId() != ActiveDayId && !IsRewardedAdDayUnlocked(ActiveDayId)) {
      DailyChallengeManager::Instance().IsDailyChallengeFlowActive = false;
    }
    DidShowSpecialEventEndPopup();
  }
}

// Only ever raises a flag: an announcement made in this run stays made until the testers' menu
// starts a new event.
void DailyChallengeCoordinator::RefreshAnnouncementFlags() {
  // An event counts as announced when its id is not above the last stored one, so a new event
  // needs a higher id to be announced. With nothing stored the default is 0, and an event id of 0
  // counts as announced.
  _didShowSpecialEventStartPopup =
      _didShowSpecialEventStartPopup ||
      Engine::Preferences::GetInt(Keys::DailyChallengeSpecialEventShownStartPopupId, 0) >= SpecialEventId;
  _didShowSpecialEventEndPopup =
      _didShowSpecialEventEndPopup ||
      Engine::Preferences::GetInt(Keys::DailyChallengeSpecialEventShownEndPopupId, 0) >= SpecialEventId;
}

void DailyChallengeCoordinator::DebugStartSpecialEvent() {
  const std::int64_t now = CurrentTimeStamp();
  // The start is excluded from the active time, so it has to lie one second back for the event to
  // be active at once. The new id and the cleared flags let its popups appear.
  SpecialEventStartTimeStamp = now - 1;
  SpecialEventEndTimeStamp = now + 3600;
  SpecialEventId += 1;
  _didShowSpecialEventStartPopup = false;
  _didShowSpecialEventEndPopup = false;
}

void DailyChallengeCoordinator::DebugEndSpecialEvent() {
  const std::int64_t now = CurrentTimeStamp();
  SpecialEventStartTimeStamp = now;
  // An event has ended only when its end is before now, hence the second less. The start popup is
  // marked as shown because CheckSpecialEvent announces an end only after a start.
  SpecialEventEndTimeStamp = now - 1;
  _didShowSpecialEventStartPopup = true;
  _didShowSpecialEventEndPopup = false;
}

// ---- Remote configuration and lists ---------------------------------------------------------

int DailyChallengeCoordinator::ExperimentIntVariable(const char* experiment, const char* name) {
  const std::optional<std::string> text = Variable(experiment, name);
  return text ? ParseInt(*text).value_or(0) : 0;
}

// Reads the settings first and asks for the deal lists last; LoadLists continues when those
// arrive.
void DailyChallengeCoordinator::OnExperimentsAvailable() {
  ShouldShowPrevious2Month = BoolVariable("showPrevious2Month");
  BronzeCupDaysLimit = IntVariable("bronzeCupDays");
  SilverCupDaysLimit = IntVariable("silverCupDays");
  // 0, also the result of a missing variable, turns off the interstitials counted in StartNewGame.
  _playButtonInterstitialFrequency = IntVariable("playButtonInterstitialFrequency");
  AllowedRewardedGameCountPerDay = IntVariable("allowedRewardedGameCountPerDay");
  RequiredRewardedAdPerGame = IntVariable("requiredRewardedAdPerGame");
  // A production build ignores the variable and keeps the event times of the server reply.
  UseVexoForSpecialEventTimeStamps =
      !BuildInfo::isProductionBuild() && BoolVariable("useVexoForSpecialEventTimeStamps");
  if (UseVexoForSpecialEventTimeStamps) {
    SpecialEventStartTimeStamp = IntVariable("specialEventStartTimeStamp");
    SpecialEventEndTimeStamp = IntVariable("specialEventEndTimeStamp");
    SpecialEventId = IntVariable("specialEventId");
    NextSpecialEventStartTimeStamp = IntVariable("nextSpecialEventStartTimeStamp");
  }
  // Must follow the assignments above, since it compares the stored ids with the event id now in
  // force.
  RefreshAnnouncementFlags();
  if (IDailyChallengeOperations* operations = Operations()) { operations->RequestDailyChallengeListsExperiments(); }
}

// Bit day - 1 is set when that day's line holds a complete deck. Lines missing at the end leave
// their bits clear, and lines beyond the month's longest length are ignored.
std::bitset<31> DailyChallengeCoordinator::UsableDays(const std::vector<std::string>& lines, int month) {
  std::bitset<31> usable;
  const int needed = MostDaysOfMonth(month);
  for (int day = 1; day <= needed; ++day) {
    const auto index = static_cast<std::size_t>(day - 1);
    if (index < lines.size() && ParseDeck(lines[index])) { usable.set(index); }
  }
  return usable;
}

std::bitset<31> DailyChallengeCoordinator::UsableDays(const std::string& text, int month) {
  return UsableDays(SplitLines(text), month);
}

// Rebuilds the lists of all twelve months, which ends the life of any pointer LineForDay gave out
// before.
void DailyChallengeCoordinator::LoadLists() {
  lists.clear();
  for (std::size_t m = 0; m < MonthVariables.size(); ++m) {
    const int month = static_cast<int>(m) + 1;
    const std::optional<std::string> text = Variable(ListsExperiment, MonthVariables[m]);
    // A missing month still gets an empty entry, so that the index of a list stays its month less
    // one.
    lists.push_back(text ? SplitLines(*text) : std::vector<std::string>{});
    const std::vector<std::string>& lines = lists.back();
    const int needed = MostDaysOfMonth(month);
    std::bitset<31>& usable = _usableDays[m];
    usable = UsableDays(lines, month);
    std::string unusable;
    for (int day = 1; day <= needed; ++day) {
      if (!usable[static_cast<std::size_t>(day - 1)]) {
        // Collects the days for one log line, for example "3,17".
        unusable += (unusable.empty() ? "" : ",") + std::to_string(day);
      }
    }
    // One bad line costs its own day only: the other days are dealt from their lines.
    if (!text) {
      Logger::Error(std::string("DC Seed List ") + MonthVariables[m] + " is missing; its days are not dealt from it");
    } else if (!unusable.empty()) {
      Logger::Error(std::string("DC Seed List ") + MonthVariables[m] +
                    " has no deck of 52 distinct cards 1 to 52 for day " + unusable + " of " +
                    std::to_string(lines.size()) + " lines; those days are not dealt from it");
    }
  }
  // Set even when some months are missing or damaged: availability means that the lists have
  // arrived, and each day is judged on its own by HasUsableLine.
  _experimentsDataAvailable = true;
  Logger::Info("DC Seed Lists Received");
  if (_timeStampDataAvailable) { DataReceived(); }
}

bool DailyChallengeCoordinator::HasUsableList(int month) const {
  // Asks for every day the month can have, so February needs a deck for the 29th in any year.
  return month >= 1 && month <= 12 &&
         _usableDays[static_cast<std::size_t>(month - 1)].count() == static_cast<std::size_t>(MostDaysOfMonth(month));
}

bool DailyChallengeCoordinator::HasUsableLine(int dayId) const {
  const int month = MonthIdHelper::GetMonthFromMonthId(MonthIdHelper::GetMonthIdFromDayId(dayId));
  const int day = MonthIdHelper::GetDayFromDayId(dayId);
  // The range checks come before the bit is read, because std::bitset::test throws for a position
  // outside it.
  return _experimentsDataAvailable && month >= 1 && month <= 12 && day >= 1 && day <= MostDaysOfMonth(month) &&
         _usableDays[static_cast<std::size_t>(month - 1)].test(static_cast<std::size_t>(day - 1));
}

// Null when the day has no valid deck. The pointer leads into the lists and holds only until
// LoadLists runs again. A set bit proves that the line exists, so the indexing needs no further
// check.
const std::string* DailyChallengeCoordinator::LineForDay(int dayId) const {
  if (!HasUsableLine(dayId)) { return nullptr; }
  const int month = MonthIdHelper::GetMonthFromMonthId(MonthIdHelper::GetMonthIdFromDayId(dayId));
  const int day = MonthIdHelper::GetDayFromDayId(dayId);
  return &lists[static_cast<std::size_t>(month - 1)][static_cast<std::size_t>(day - 1)];
}

void DailyChallengeCoordinator::DataReceived() {
  const int monthId = MonthIdHelper::GetMonthIdFromUnixTimeStamp(_lastTimeStamp);
  // The new month is recorded before ActivateFlowFromLoad runs, because that asks the month
  // records whether the loaded day is in range.
  if (monthId != DailyChallengePersistentStore::GetCurrentMonthId()) {
    DailyChallengeManager::Instance().RecordNewMonthId(monthId);
  }
  ActivateFlowFromLoad();
  SolitaireMessenger::Broadcast<>(IsSpecialEventActive() ? Events::DailyChallengeShowSpecialEventTimer
                                                         : Events::DailyChallengeHideSpecialEventTimer);
  SolitaireMessenger::Broadcast<>(Events::DailyChallengeDataReceived);
}

// ---- Flow and games -------------------------------------------------------------------------

void DailyChallengeCoordinator::ActivateFlowFromLoad() {
  // 0 stands for no loaded daily game. The decision had to wait until now, since it needs the
  // server's day and the event times.
  if (_loadedSeed == 0) { return; }
  const int day = std::abs(_loadedSeed);
  const bool today = day == TodayDayId();
  // A day other than today can be resumed when ads unlocked it or an event is running, and only
  // while its month is still kept.
  const bool open = (IsRewardedAdDayUnlocked(day) || IsSpecialEventActive()) && Months().IsDayIdInRange(day);
  if (today || open) {
    DailyChallengeManager::Instance().IsDailyChallengeFlowActive = true;
    EasyToWinManager::Instance().IsWinnableHandFlowActive = false;
    SolitaireMessenger::Broadcast<DateTime>(Events::DailyChallengeInfoBarResumeShouldBeShown,
                                            MonthIdHelper::GetLocalDateTimeFromDayId(day));
  }
  // Cleared so that the next time reply does not handle the same loaded game a second time. The
  // day becomes the active one even if the flow was not switched on.
  _loadedSeed = 0;
  ActiveDayId = day;
}

void DailyChallengeCoordinator::LoadedGameWithSeed(int seed) {
  // Daily games carry negative seeds; other games are ignored here.
  if (seed < 0) { _loadedSeed = seed; }
}

int DailyChallengeCoordinator::GetSeedForCurrentGame(bool askedByEngine) {
  // Only the engine's own question announces a started game, so other callers can read the seed
  // without that side effect.
  if (askedByEngine) { SolitaireMessenger::Broadcast<>(Events::DailyMissionDailyChallengeGameStarted); }
  return -ActiveDayId;
}

// Prefers the day's line from the lists and falls back to the stored copy of the line dealt last.
// An empty result means there is no deck for this day at present.
std::vector<int> DailyChallengeCoordinator::GetDeckFromSeed(int seed) {
  const int dayId = std::abs(seed);
  if (const std::string* line = LineForDay(dayId)) {
    Logger::Info("DC SeedListConnection: s(" + std::to_string(seed) + ") l(" + *line + ")");
    // The line and its day are stored as a pair, so that the same game can be dealt again in a run
    // where the lists are not available.
    Engine::Preferences::SetString(Keys::DailyChallengeBackupList, *line);
    Engine::Preferences::SetInt(BackupListSeedKey, dayId);
    return ParseDeck(*line).value_or(std::vector<int>{});
  }
  if (_experimentsDataAvailable) {
    Logger::Error("DC SeedListConnection: s(" + std::to_string(seed) + ") has no usable line");
  }
  // The copy serves only the day it was stored for; without this check another day would get the
  // wrong deal.
  const bool storedForThisDay =
      Engine::Preferences::HasKey(BackupListSeedKey) && Engine::Preferences::GetInt(BackupListSeedKey, 0) == dayId;
  if (!storedForThisDay) { return {}; }
  const std::string stored = Engine::Preferences::GetString(Keys::DailyChallengeBackupList, "");
  std::optional<std::vector<int>> deck = ParseDeck(stored);
  if (!deck && !stored.empty()) {
    Engine::DamagedStoredValue::ReportAndRemove(Keys::DailyChallengeBackupList, stored,
                                                "is not a deal of the 52 cards, each once",
                                                "the day's deal waits for the lists");
    // The day goes together with the damaged line, so that the pair is never left half stored.
    Engine::Preferences::DeleteKey(BackupListSeedKey);
  }
  return deck.value_or(std::vector<int>{});
}

void DailyChallengeCoordinator::StartNewGame(const DateTime& date) {
  const int dayId = MonthIdHelper::GetDayIdFromDateTime(date);
  const bool solved = Months().GetDailyProgressFromDayId(dayId);
  DailyChallengeManager& manager = DailyChallengeManager::Instance();
  bool consumed = false;
  // Replaying a solved day or restarting the day already in play neither counts as a click nor
  // consumes one.
  if (!solved && !(dayId == ActiveDayId && manager.IsDailyChallengeFlowActive)) {
    consumed = true;
    if (!IsRewardedAdDayUnlocked(dayId) && _playButtonInterstitialFrequency > 0) {
      _playButtonCurrentClickCount += 1;
      // With a frequency of 3, the first two clicks are consumed and the third requests an
      // interstitial. The count is reset only on dismissal, so if no ad was ready the fourth click
      // requests again.
      if (_playButtonCurrentClickCount >= _playButtonInterstitialFrequency) {
        _isPlayButtonRequestedInterstitial = true;
        consumed = false;
      }
    }
  }
  PlayButtonShouldBeConsumedForInterstitial = consumed;
  manager.IsDailyChallengeFlowActive = true;
  EasyToWinManager::Instance().IsWinnableHandFlowActive = false;
  // Has to be set before the broadcast below, whose handler PassBetweenGamesTasks names this day
  // in the info bar.
  ActiveDayId = dayId;
  // Raised just for the broadcast, to tell a day picked in the calendar from an ordinary new game.
  _startingFromCalendar = true;
  SolitaireMessenger::Broadcast<>(Events::NewGameClicked);
  _startingFromCalendar = false;
  Board::MenuNewGame();
  if (IDailyChallengeOperations* operations = Operations()) {
    operations->SendDailyChallengeGameStartEvent(-ActiveDayId, true, solved, IsSpecialEventActive(), SpecialEventId);
  }
}

void DailyChallengeCoordinator::OnInterstitialDismissed() {
  // Interstitials shown for other reasons must not reset the play button's count.
  if (!_isPlayButtonRequestedInterstitial) { return; }
  _isPlayButtonRequestedInterstitial = false;
  _playButtonCurrentClickCount = 0;
  Logger::Info("Interstitial dismissed for play button.");
}

// Drops the request but keeps the click count, so the next counted click asks for an ad again.
void DailyChallengeCoordinator::OnInterstitialNotReady() {
  if (!_isPlayButtonRequestedInterstitial) { return; }
  _isPlayButtonRequestedInterstitial = false;
  Logger::Info("Interstitial not ready for play button. Play button click count: " +
               std::to_string(_playButtonCurrentClickCount));
}

void DailyChallengeCoordinator::PassBetweenGamesTasks() {
  SolitaireTaskQueue* queue = SolitaireTaskQueue::MainTaskQueue();
  if (!queue) { return; }
  Engine::Handle<DailyChallengeCoordinator> self(this);
  // Both task types are passed to the queue in any case; one with nothing to show goes in with an
  // empty Task.
  SolitaireTask playInfoBar{SolitaireTaskType::PlayInfoBar, nullptr};
  if (_startingFromCalendar) {
    // A day chosen in the calendar is named as its deal starts, not after the deal's animation
    // that the between-games tasks wait for.
    SolitaireMessenger::Broadcast<DateTime>(Events::DailyChallengeInfoBarPlayShouldBeShown,
                                            MonthIdHelper::GetLocalDateTimeFromDayId(ActiveDayId));
  } else if (DailyChallengeManager::Instance().IsDailyChallengeFlowActive) {
    // Runs later, so it goes through a handle and reads the active day at that moment rather than
    // a copy taken now.
    playInfoBar.Task = [self] {
      if (DailyChallengeCoordinator* coordinator = self.Get()) {
        SolitaireMessenger::Broadcast<DateTime>(Events::DailyChallengeInfoBarPlayShouldBeShown,
                                                MonthIdHelper::GetLocalDateTimeFromDayId(coordinator->ActiveDayId));
      }
    };
  }
  queue->PassTask(playInfoBar);
  SolitaireTask trophyPopup{SolitaireTaskType::TrophyPopup, nullptr};
  if (_dailyChallengeWonReceived) {
    // Cleared as the task is built, so one win leads to one popup.
    _dailyChallengeWonReceived = false;
    trophyPopup.Task = [] {
      // Asked only when the task runs: a win offer that can open then takes the place of the plain
      // popup.
      if (IRewardedAds::WinOfferOpens()) {
        SolitaireMessenger::Broadcast<bool>(Events::WinOfferShow, true);
      } else {
        SolitaireMessenger::Broadcast<>(Events::DailyChallengeGameWonPopupShow);
      }
    };
  }
  queue->PassTask(trophyPopup);
}

// Books the win first and then picks the day to play next, so the day just won already counts as
// solved. A win that cannot be booked is logged, and the next day is still picked.
void DailyChallengeCoordinator::GameWon(int seed, int duration, int score, int moveCount) {
  Logger::Info("DC Game Won: " + std::to_string(seed));
  const int played = std::abs(seed);
  const int monthId = MonthIdHelper::GetMonthIdFromDayId(played);
  DailyChallengeManager& manager = DailyChallengeManager::Instance();
  if (!manager.GameWon(monthId, MonthIdHelper::GetDayFromDayId(played), duration, score, moveCount)) {
    Logger::Error("DC Game Won: the month " + std::to_string(monthId) + " is no longer kept; the win is not booked");
  }
  int next = 0;
  if (IsSpecialEventActive()) {
    next = Months().GetClosestDayId(played, TodayDayId());
  } else {
    const int today = MonthIdHelper::GetDayIdFromDateTime(Now());
    // Outside an event today comes first; once it is solved, the latest unsolved day with a
    // rewarded-ad entry follows.
    next = !Months().GetDailyProgressFromDayId(today) ? today : GetClosestAvailableRewardedDayId();
  }
  // 0 means there is no further day to play, which ends the daily flow.
  if (next != 0) {
    ActiveDayId = next;
  } else {
    manager.IsDailyChallengeFlowActive = false;
  }
}

void DailyChallengeCoordinator::OpenCalendarPanel() {
  // Checked before the failure flag, so an earlier failed request does not block the calendar once
  // both inputs are there. With neither data nor a failure, the tooltip tells the player that
  // loading is under way.
  if (_timeStampDataAvailable && _experimentsDataAvailable) {
    SolitaireMessenger::Broadcast<>(Events::DailyChallengeCalendarShouldShow);
    return;
  }
  if (IsRequestFailed()) {
    SolitaireMessenger::Broadcast<>(Events::DailyChallengeNoInternetPopupShouldShown);
    return;
  }
  if (toolbarTooltip) {
    toolbarTooltip->ShowPopup(ToolbarTooltipPopupType::DailyChallengeDataFetch,
                              ToolbarTooltipPopupContent::DailyChallenge, false, true, nullptr, nullptr);
  }
  Logger::Info(std::string("Fetching Daily Challenge Data | TimestampAvailable: ") +
               TrueFalse(_timeStampDataAvailable) + " ExperimentsAvailable: " + TrueFalse(_experimentsDataAvailable));
}

// The connection is checked first, so a player without one is told Offline even if all data has
// been loaded. The error is set on every path, to None on success.
bool DailyChallengeCoordinator::IsAvailable(AvailabilityError& error) const {
  if (!IsConnectionExist()) {
    error = AvailabilityError::Offline;
    return false;
  }
  if (!_timeStampDataAvailable || !_experimentsDataAvailable) {
    error = AvailabilityError::DataNotAvailable;
    return false;
  }
  error = AvailabilityError::None;
  return true;
}

bool DailyChallengeCoordinator::IsConnectionExist() const {
  return Engine::Reachability::IsOnline();
}

// ---- Rewarded-ad unlocks --------------------------------------------------------------------

RewardedAdInfo& DailyChallengeCoordinator::GetRewardedAdInfo() {
  // Loads the stored record on first use and starts a new count when the day has changed. The
  // other rewarded-ad queries come through here, so they see the current day's count.
  const bool timeKnown = _lastTimeStamp != 0;
  const int today = timeKnown ? MonthIdHelper::GetDayIdFromDateTime(Now()) : 0;
  if (!_rewardedAdInfo) {
    std::optional<RewardedAdInfo> stored = DailyChallengePersistentStore::GetDailyChallengeRewardedAdInfo();
    if (stored) {
      _rewardedAdInfo = std::move(*stored);
    } else {
      _rewardedAdInfo = RewardedAdInfo{today, 0, {}};
      // A record made without a known time has day 0 and is not stored; the first call with a
      // server time gives it the real day and saves it.
      if (timeKnown) { DailyChallengePersistentStore::SetDailyChallengeRewardedAdInfo(*_rewardedAdInfo); }
    }
  }
  // Without a server time there is no today: the counter keeps its day until the first reply.
  if (timeKnown && _rewardedAdInfo->CurrentDayId != today) {
    _rewardedAdInfo->CurrentDayId = today;
    // Only the daily count starts again; the days already unlocked and their watch counts stay.
    _rewardedAdInfo->UnlockedGameCount = 0;
    DailyChallengePersistentStore::SetDailyChallengeRewardedAdInfo(*_rewardedAdInfo);
  }
  return *_rewardedAdInfo;
}

// The pointer leads into the record's list and is good only until that list changes, as
// RewardedAdCompleted may do.
const RewardedAdDay* DailyChallengeCoordinator::GetRewardedAdDay(int dayId) {
  for (const RewardedAdDay& day : GetRewardedAdInfo().Days) {
    if (day.DayId == dayId) { return &day; }
  }
  return nullptr;
}

bool DailyChallengeCoordinator::IsRewardedAdDayUnlocked(int dayId) {
  const RewardedAdDay* day = GetRewardedAdDay(dayId);
  return day && day->IsUnlocked;
}

int DailyChallengeCoordinator::GetWatchedRewardedAdCount(int dayId) {
  const RewardedAdDay* day = GetRewardedAdDay(dayId);
  return day ? day->WatchCount : 0;
}

int DailyChallengeCoordinator::GetPlayedRewardedGameCount() {
  return GetRewardedAdInfo().UnlockedGameCount;
}

bool DailyChallengeCoordinator::IsOffersAvailable() {
  // An allowance of 0, also the result of a missing variable, means no offers at all.
  return GetPlayedRewardedGameCount() < AllowedRewardedGameCountPerDay;
}

int DailyChallengeCoordinator::GetClosestAvailableRewardedDayId() {
  int latest = 0;
  for (const RewardedAdDay& day : GetRewardedAdInfo().Days) {
    // Compares ids to find the latest day that is still kept and unsolved; 0 is returned when
    // there is none.
    if (day.DayId > latest && Months().IsDayIdInRange(day.DayId) && !Months().GetDailyProgressFromDayId(day.DayId)) {
      latest = day.DayId;
    }
  }
  return latest;
}

void DailyChallengeCoordinator::ShowRewardedAd(const DateTime& date) {
  // Remembered because RewardedAdCompleted gets no date and credits the ad to this day.
  _selectedDayIdForRewardedAd = MonthIdHelper::GetDayIdFromDateTime(date);
  IDailyChallengeOperations* operations = Operations();
  if (operations) { operations->SendAdWatchClicked("dc_offer", "daily_challenge", std::nullopt); }
  if (IRewardedAds::IsReady(true)) {
    if (operations) { operations->SendAdStarted("dc_offer", "daily_challenge", std::nullopt); }
    IRewardedAds::Show(RewardedVideoTarget::DailyChallenge);
    return;
  }
  SolitaireMessenger::Broadcast<DateTime>(Events::DailyChallengeRewardedAdNotReady, date);
  if (operations) { operations->SendAdNotStarted("dc_offer", "Loading", "daily_challenge"); }
}

void DailyChallengeCoordinator::RewardedAdCompleted() {
  RewardedAdInfo& info = GetRewardedAdInfo();
  auto entry = std::find_if(info.Days.begin(), info.Days.end(),
                            [this](const RewardedAdDay& day) { return day.DayId == _selectedDayIdForRewardedAd; });
  if (entry == info.Days.end()) {
    info.Days.push_back(RewardedAdDay{_selectedDayIdForRewardedAd, 0, false});
    // push_back may move the list's storage and so invalidate the old iterator; it is taken anew.
    entry = std::prev(info.Days.end());
  }
  entry->WatchCount += 1;
  // With two ads required, the first raises the count to 1 and changes nothing else; the second
  // unlocks the day and uses up one of today's allowed games.
  if (entry->WatchCount >= RequiredRewardedAdPerGame) {
    entry->IsUnlocked = true;
    info.UnlockedGameCount += 1;
  }
  // Saved before the broadcast, so that listeners which read the record find the new state already
  // stored.
  DailyChallengePersistentStore::SetDailyChallengeRewardedAdInfo(info);
  SolitaireMessenger::Broadcast<>(Events::DailyChallengeRewardedAdWatched);
}

// ---- Counts ---------------------------------------------------------------------------------

namespace {

// Solved days of a month from day `first` to day `last`.
int SolvedDays(int monthId, int first, int last) {
  // A range whose first day lies after its last gives 0.
  int solved = 0;
  for (int day = first; day <= last; ++day) {
    solved += Months().GetDailyProgressFromDayId(MonthIdHelper::GetDayIdFromMonthIdAndDayOfMonth(monthId, day)) ? 1 : 0;
  }
  return solved;
}

}  // namespace

int DailyChallengeCoordinator::TotalChallengeCount() const {
  // Without an event only today's challenge is open. During one, on 10 March of a common year, the
  // total is 10 + 28 = 38, or 69 with January when the month before the previous one is shown.
  if (!IsSpecialEventActive()) { return 1; }
  const DateTime now = Now();
  const int previous = MonthIdHelper::GetPreviousMonthId(MonthIdHelper::GetMonthIdFromDateTime(now));
  int total = now.Day() + MonthIdHelper::GetDaysInMonthForMonthId(previous);
  if (ShouldShowPrevious2Month) {
    total += MonthIdHelper::GetDaysInMonthForMonthId(MonthIdHelper::GetPreviousMonthId(previous));
  }
  return total;
}

// Covers the same days as TotalChallengeCount, so the two can be shown as solved out of total; a
// change to the range of one needs the same change in the other.
int DailyChallengeCoordinator::SolvedChallengeCount() const {
  if (!IsSpecialEventActive()) { return IsCurrentDaySolved() ? 1 : 0; }
  const DateTime now = Now();
  const int current = MonthIdHelper::GetMonthIdFromDateTime(now);
  const int previous = MonthIdHelper::GetPreviousMonthId(current);
  int solved =
      SolvedDays(current, 1, now.Day()) + SolvedDays(previous, 1, MonthIdHelper::GetDaysInMonthForMonthId(previous));
  if (ShouldShowPrevious2Month) {
    const int prePrevious = MonthIdHelper::GetPreviousMonthId(previous);
    solved += SolvedDays(prePrevious, 1, MonthIdHelper::GetDaysInMonthForMonthId(prePrevious));
  }
  return solved;
}

bool DailyChallengeCoordinator::IsCurrentDaySolved() const {
  return Months().GetDailyProgressFromDayId(MonthIdHelper::GetDayIdFromDateTime(Now()));
}

// Looks at the same months whether or not an event is active. The current month counts only up to
// today, so days still to come do not pass for unsolved ones.
bool DailyChallengeCoordinator::IsAnyUnsolvedChallengeAvailable() const {
  const DateTime now = Now();
  const int current = MonthIdHelper::GetMonthIdFromDateTime(now);
  const int previous = MonthIdHelper::GetPreviousMonthId(current);
  const int previousDays = MonthIdHelper::GetDaysInMonthForMonthId(previous);
  if (SolvedDays(current, 1, now.Day()) < now.Day() || SolvedDays(previous, 1, previousDays) < previousDays) {
    return true;
  }
  if (!ShouldShowPrevious2Month) { return false; }
  const int prePrevious = MonthIdHelper::GetPreviousMonthId(previous);
  const int prePreviousDays = MonthIdHelper::GetDaysInMonthForMonthId(prePrevious);
  return SolvedDays(prePrevious, 1, prePreviousDays) < prePreviousDays;
}
