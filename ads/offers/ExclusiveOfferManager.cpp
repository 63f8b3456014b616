/*
 * Turns the remote offer list into running progresses, sells them for rewarded videos and reports
 * each step to analytics. Initialize must run first: it makes the keeper whose slots nearly
 * everything here reads, and hooks the clock, whose ticks rotate expired offers through
 * CheckProgresses. Progresses are shared pointers, so a change made during the ad flow shows
 * wherever the same progress is held. StartRewardedAdFlow records the progress in
 * _progressInAdFlow, and the completion, failure and close handlers act on that one. Nothing is
 * seeded until the configuration and a server time are both there.
 */
#include "ads/offers/ExclusiveOfferManager.h"

#include "ads/AdSdkHelper.h"
#include "core/aids/HintManager.h"
#include "core/aids/ShuffleManager.h"
#include "core/build/BuildInfo.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/log/Logger.h"
#include "core/platform/SolitairePlayerPrefsKeys.h"
#include "customization/BackgroundCustomizationCoordinator.h"
#include "customization/DeckCustomizationCoordinator.h"
#include "daily_challenge/DailyChallengeCoordinator.h"
#include "engine/prefs/Preferences.h"
#include "engine/random/Random.h"
#include "operations/IAdsOperations.h"
#include "ui/TutorialRequests.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

using Events = SolitaireMessengerEvents;
using Keys = SolitairePlayerPrefsKeys;

namespace {

// The optional keeps an absent variable apart from one that reads as 0; the interval and the offer
// list depend on that difference.
std::optional<std::string> Variable(const char* variable) {
  return IAdsOperations::AdsOperations().GetVariableValueForExperiment(ExclusiveOfferManager::Experiment, variable);
}

// Absent text, text with no leading number and a number too big for an int all give 0. from_chars
// does not skip blanks itself, hence the loop, and it ignores what follows the number: "  12x"
// gives 12.
int IntVariable(const char* variable) {
  const std::optional<std::string> text = Variable(variable);
  if (!text) { return 0; }
  int value = 0;
  const char* begin = text->data();
  const char* end = begin + text->size();
  while (begin < end && *begin == ' ') { ++begin; }
  const auto result = std::from_chars(begin, end, value);
  return result.ec == std::errc() ? value : 0;
}

// strtof leaves end at the start of the text when it finds no number, which gives 0 here. It also
// accepts "inf" and "nan", so the finite check keeps those out of the settings.
float FloatVariable(const char* variable) {
  const std::optional<std::string> text = Variable(variable);
  if (!text || text->empty()) { return 0.0f; }
  char* end = nullptr;
  const float value = std::strtof(text->c_str(), &end);
  return end != text->c_str() && std::isfinite(value) ? value : 0.0f;
}

std::string Number(std::int64_t value) {
  return std::to_string(value);
}

// Any key but "Shuffle" counts as a hint, the same rule as in GrantAid; the two must change
// together, or analytics would name another reward than the one granted.
std::string ItemText(const OfferItem& item) {
  return Number(item.Count) + "-" + (item.Key == "Shuffle" ? "shuffle" : "hint");
}

void GrantAid(const OfferItem& item) {
  if (item.Key == "Shuffle") {
    ShuffleManager::Instance().DidWinSpecialOffer(item.Count);
  } else {
    HintManager::Instance().DidWinSpecialOffer(item.Count);
  }
}

std::string AdType(bool fromOfferWall) {
  return std::string("special_offer:") + (fromOfferWall ? "offer_wall" : "pop_up");
}

}  // namespace

// Can run again for a new scene: the old listeners go first, or each tick and event would be
// handled twice. The old clock is called here, so it must still exist unless ReleaseClock has
// dropped it. Both availability flags fall back to false, so IsAvailable waits for both events
// again. The tutorials handle is left as it was.
void ExclusiveOfferManager::Initialize(Engine::UI::UIEvent<>& clockUpdate) {
  _listeners.RemoveAll();
  if (_clock) { _clock->RemoveListener(_clockListener); }
  _offers.reset();
  _progressInAdFlow.reset();
  _sessionPopupShowLimit = 7;
  _sessionPopupShowCount = 0;
  _popupShowInterval = 1;
  _sessionPopupShowAttemptCount = 0;
  _timeStampAvailable = false;
  _experimentsAvailable = false;
  _startedFromOfferWall = false;
  CloseButtonDelay = 2.0f;

  _progressKeeper = std::make_unique<ExclusiveOfferProgressKeeper>();
  _clock = &clockUpdate;
  _clockListener = clockUpdate.AddListener([this] { CheckProgresses(false); });
  using Self = ExclusiveOfferManager;
  _listeners.Add(Events::ExperimentsAvailable, Callback<>(this, &Self::OnExperimentsAvailable));
  _listeners.Add(Events::TimeStampAvailable, Callback<>(this, &Self::OnTimeStampAvailable));
  _listeners.Add(Events::RewardedAdFailedToPlay, Callback<>(this, &Self::OnFailToPlay));
  _listeners.Add(Events::RewardedAdClosedWithoutReward, Callback<>(this, &Self::OnClosedWithoutReward));
}

// Only forgets the pointer, so that a later Initialize does not call a clock that is gone. The
// comparison matters when scenes overlap: an old clock released after Initialize took a new one
// must not unhook the new one.
void ExclusiveOfferManager::ReleaseClock(const Engine::UI::UIEvent<>& clockUpdate) {
  if (_clock == &clockUpdate) { _clock = nullptr; }
}

// 0 means that the time is not known; SeedProgresses waits for a value above it.
std::int64_t ExclusiveOfferManager::TimeStamp() const {
  const DailyChallengeCoordinator* coordinator = DailyChallengeCoordinator::MainCoordinator();
  return coordinator ? coordinator->CurrentTimeStamp() : 0;
}

// ---- Configuration ----

void ExclusiveOfferManager::OnExperimentsAvailable() {
  // A value outside its domain is refused with a line and the one in force stays; a missing
  // interval means every game start.
  if (const float delay = FloatVariable("CloseButtonDelay"); delay >= 0.0f) {
    CloseButtonDelay = delay;
  } else {
    Logger::Error("ExclusiveOffer: CloseButtonDelay " + std::to_string(delay) + " is refused; it stays " +
                  std::to_string(CloseButtonDelay));
  }
  if (const int limit = IntVariable("SessionMaxShowCount"); limit >= 0) {
    // A limit of 0 is valid and keeps the popup away, since ShouldShowPopup wants the shown count
    // below the limit. An absent value reads 0 too.
    _sessionPopupShowLimit = limit;
  } else {
    Logger::Error("ExclusiveOffer: SessionMaxShowCount " + Number(limit) + " is refused; it stays " +
                  Number(_sessionPopupShowLimit));
  }
  // Presence is asked first because IntVariable gives 0 for missing and unreadable text alike.
  // Missing sets 1; unreadable text reads 0, is refused and leaves the interval in force.
  if (!Variable("IntervalCount")) {
    _popupShowInterval = 1;
  } else if (const int interval = IntVariable("IntervalCount"); interval >= 1) {
    _popupShowInterval = interval;
  } else {
    Logger::Error("ExclusiveOffer: IntervalCount " + Number(interval) + " is refused; it stays " +
                  Number(_popupShowInterval));
  }
  const std::optional<std::string> data = Variable("OfferData");
  _offers = data ? ExclusiveOfferJson::ReadOffers(*data) : std::nullopt;
  if (data && !_offers) { Logger::Error("ExclusiveOffer: OfferData does not read as a list of offers"); }
  // Seeding is tried here and in OnTimeStampAvailable, as the configuration and the time may come
  // in either order; the first attempt finds one of them missing and returns.
  SeedProgresses();
  _experimentsAvailable = true;
}

void ExclusiveOfferManager::OnTimeStampAvailable() {
  _timeStampAvailable = true;
  SeedProgresses();
}

void ExclusiveOfferManager::SeedProgresses() {
  if (!_progressKeeper || !_offers || TimeStamp() <= 0) { return; }
  // A filled first slot, whether from the stored record or an earlier call, means that offers are
  // already running, and seeding must not restart them.
  if (_progressKeeper->ProgressData().Progresses[0]) { return; }
  for (OfferType type : {OfferType::Single, OfferType::Double}) {
    if (std::optional<Offer> offer = GetNextOfferOfType(type, nullptr)) { ActivateProgress(NewProgress(*offer)); }
  }
}

// The progress holds its own copy of the offer, so a later configuration does not change the terms
// of a running one. Its activation stamp stays 0, meaning not started, and no slot holds it until
// ActivateProgress.
OfferProgressPtr ExclusiveOfferManager::NewProgress(const Offer& offer) const {
  auto progress = std::make_shared<OfferProgress>();
  progress->Offer = offer;
  progress->ProgressTrackingId = NewTrackingId();
  return progress;
}

std::string ExclusiveOfferManager::NewTrackingId() {
  static constexpr char digits[] = "0123456789abcdef";
  std::string id;
  id.reserve(36);
  for (int i = 0; i < 32; ++i) {
    // i counts digits, not characters, so the hyphens fall into the 8-4-4-4-12 grouping: 32 digits
    // and 4 hyphens fill the 36 reserved characters.
    if (i == 8 || i == 12 || i == 16 || i == 20) { id += '-'; }
    unsigned nibble = Engine::Random::NextUInt() & 0xFu;
    if (i == 12) { nibble = 4; }                  // version 4: random
    // The two low random bits survive under a fixed 8, giving 8, 9, a or b: a drawn 13 has low
    // bits 1 and becomes 9.
    if (i == 16) { nibble = 8 | (nibble & 3u); }  // the standard variant
    id += digits[nibble];
  }
  return id;
}

// ---- Offers and slots ----

void ExclusiveOfferManager::ActivateProgress(const OfferProgressPtr& progress) {
  // A progress with a stamp is already running and is left alone, so callers may pass new and
  // running ones alike without restarting a countdown. The stamp is set before the keeper gets the
  // progress, so that the record carries the start time.
  if (!progress || progress->ActivationTimeStamp != 0 || !_progressKeeper) { return; }
  progress->ActivationTimeStamp = TimeStamp();
  _progressKeeper->UpdateProgress(progress);
}

// 0 is the answer for the first offer and also for an unknown id, so the result does not prove
// that the offer is configured; GetOfferFromId tells the two apart.
int ExclusiveOfferManager::GetOfferIndex(const std::string& id) const {
  if (!_offers) { return 0; }
  for (std::size_t i = 0; i < _offers->size(); ++i) {
    if ((*_offers)[i].Id == id) { return static_cast<int>(i); }
  }
  return 0;
}

std::optional<Offer> ExclusiveOfferManager::GetOfferFromId(const std::string& id) const {
  if (!_offers) { return std::nullopt; }
  for (const Offer& offer : *_offers) {
    if (offer.Id == id) { return offer; }
  }
  return std::nullopt;
}

std::optional<Offer> ExclusiveOfferManager::GetNextOfferOfType(OfferType type, const OfferProgressPtr& progress) const {
  if (!_offers || _offers->empty()) { return std::nullopt; }
  const int count = static_cast<int>(_offers->size());
  const int start = GetOfferIndex(progress ? progress->Offer.Id : std::string()) + 1;
  // Starts behind the current offer and wraps round. With 3 offers and the current one at index 2,
  // k runs 3, 4, 5 and visits 0, 1, 2. The current offer is thus reached again, so the only offer
  // of a type succeeds itself. For any start, the bound covers the whole list at least once.
  for (int k = start; k < 2 * count; ++k) {
    const Offer& offer = (*_offers)[static_cast<std::size_t>(k % count)];
    if (offer.Type == type) { return offer; }
  }
  return std::nullopt;
}

void ExclusiveOfferManager::CheckProgresses(bool forceUpdate) {
  if (!_progressKeeper) { return; }
  bool rotated = false;
  for (int i = 0; i < ItemTypeCount; ++i) {
    // Held by value, so the old progress lives through this pass even if activating its successor
    // replaces it in the slot.
    const OfferProgressPtr progress = _progressKeeper->ProgressData().Progresses[static_cast<std::size_t>(i)];
    // A completed offer also stays until its time runs out; completion alone does not rotate it.
    // Without a successor an expired progress keeps its slot.
    if (!progress || !IsOfferExpired(progress) || IsLastChance(progress) || progress->IsInRewardedFlow) { continue; }
    if (std::optional<Offer> next = GetNextOfferOfType(progress->Offer.Type, progress)) {
      ActivateProgress(NewProgress(*next));
      rotated = true;
    }
  }
  // One broadcast covers all slots rotated in this pass. forceUpdate is for callers that changed a
  // progress themselves, so that listeners hear of it even when nothing rotated.
  if (rotated || forceUpdate) { SolitaireMessenger::Broadcast<>(Events::ExclusiveOfferProgressesUpdated); }
}

std::optional<std::int64_t> ExclusiveOfferManager::SecondsToNextRotation() const {
  if (!_progressKeeper) { return std::nullopt; }
  std::optional<std::int64_t> next;
  for (const OfferProgressPtr& progress : _progressKeeper->ProgressData().Progresses) {
    // The skipped cases must match those in CheckProgresses, or the answer would announce a
    // rotation that does not come.
    if (!progress || IsLastChance(progress) || progress->IsInRewardedFlow) { continue; }
    std::int64_t in = GetRemainingDuration(progress);
    if (in <= 0) {
      // An expired offer counts as due now only if a successor exists. With 40 seconds left in one
      // slot and -5 in another, the result is 0 with a successor for the second and 40 without.
      if (!GetNextOfferOfType(progress->Offer.Type, progress)) { continue; }
      in = 0;
    }
    if (!next || in < *next) { next = in; }
  }
  return next;
}

// ---- Predicates ----

bool ExclusiveOfferManager::IsOfferExpired(const OfferProgressPtr& p) const {
  // The end is inclusive: started at 1000 with a duration of 60, an offer is expired at 1060. A
  // null progress counts as expired.
  return !p || TimeStamp() >= p->ActivationTimeStamp + p->Offer.Duration;
}

bool ExclusiveOfferManager::IsOfferCompleted(const OfferProgressPtr& p) const {
  return p && p->WatchedAdCount >= p->Offer.RequiredAdCount;
}

bool ExclusiveOfferManager::IsLastChance(const OfferProgressPtr& p) const {
  // With 3 videos required, 2 watched and the time over, this holds. Single-video offers are shut
  // out because they are one short from the start and would otherwise outlive their time
  // unwatched.
  return p && p->Offer.RequiredAdCount > 1 && p->Offer.RequiredAdCount - p->WatchedAdCount == 1 && IsOfferExpired(p) &&
         p->ActivationTimeStamp != 0;
}

bool ExclusiveOfferManager::IsInProgress(const OfferProgressPtr& p) const {
  // The stamp is checked as well because, while the time reads 0, an unstarted progress with a
  // positive duration does not look expired.
  return p && !IsOfferCompleted(p) && !IsOfferExpired(p) && p->ActivationTimeStamp != 0;
}

// Goes negative once the offer has expired; callers compare it or test for 0 and below.
std::int64_t ExclusiveOfferManager::GetRemainingDuration(const OfferProgressPtr& p) const {
  return p ? p->ActivationTimeStamp + p->Offer.Duration - TimeStamp() : 0;
}

// Available here means only that the slot is filled: expired and completed progresses are
// included. Empty slots are dropped, so a position in the result is not a slot number.
std::vector<OfferProgressPtr> ExclusiveOfferManager::GetAvailableProgresses() const {
  std::vector<OfferProgressPtr> available;
  if (!_progressKeeper) { return available; }
  for (const OfferProgressPtr& progress : _progressKeeper->ProgressData().Progresses) {
    if (progress) { available.push_back(progress); }
  }
  return available;
}

// True also while the offers are unavailable or no slot is filled. A last chance still counts as
// open, although its time is over.
bool ExclusiveOfferManager::IsAllAvailableCompleted() const {
  if (!IsAvailable()) { return true; }
  for (const OfferProgressPtr& progress : GetAvailableProgresses()) {
    if (IsInProgress(progress) || IsLastChance(progress)) { return false; }
  }
  return true;
}

OfferProgressPtr ExclusiveOfferManager::GetClosestProgress() const {
  OfferProgressPtr closest;
  for (const OfferProgressPtr& progress : GetAvailableProgresses()) {
    // Only completed progresses compete, so the result is the finished offer whose time runs out
    // first; null if none is finished. On a tie the lower slot wins.
    if (!IsOfferCompleted(progress)) { continue; }
    if (!closest || GetRemainingDuration(progress) < GetRemainingDuration(closest)) { closest = progress; }
  }
  return closest;
}

OfferProgressPtr ExclusiveOfferManager::GetProgressFromOffer(const Offer& offer) const {
  for (const OfferProgressPtr& progress : GetAvailableProgresses()) {
    if (progress->Offer.Id == offer.Id) { return progress; }
  }
  return nullptr;
}

// ---- Popup ----

OfferProgressPtr ExclusiveOfferManager::GetNextProgressForPopUp() const {
  // The search changes no slot, so IsNextProgressAvailable can ask freely. A replacement is made
  // anew on each call, with its own tracking id, and is lost unless the caller activates it.
  if (!_offers || !_progressKeeper) { return nullptr; }
  // The leading :: is needed because the method ProgressData hides the type of that name inside
  // the class.
  const ::ProgressData& data = _progressKeeper->ProgressData();
  for (int i = 0; i < ItemTypeCount; ++i) {
    // Visits each slot once from the current index: from 2 the order is 2, 3, 0, 1.
    const int slot = (data.CurrentProgressIndex + i) % ItemTypeCount;
    const OfferProgressPtr& progress = data.Progresses[static_cast<std::size_t>(slot)];
    const bool replace = !progress || (IsOfferExpired(progress) && !IsLastChance(progress));
    if (replace) {
      // A type without a configured offer has nothing to show; the search goes on.
      if (std::optional<Offer> offer = GetNextOfferOfType(static_cast<OfferType>(slot), nullptr)) {
        return NewProgress(*offer);
      }
      continue;
    }
    if (!IsOfferExpired(progress)) {
      // A running offer is passed over once finished, once dismissed, or with 15 seconds or less
      // left. A last chance skips these tests below and is returned even after a dismissal.
      if (!IsOfferCompleted(progress) && progress->DismissCount < DismissLimit &&
          GetRemainingDuration(progress) > MinRemainingDuration) {
        return progress;
      }
      continue;
    }
    return progress;  // expired at its last chance
  }
  return nullptr;
}

// Starts the countdown of a new offer, so call it when the popup really opens; ShouldShowPopup
// only looks.
OfferProgressPtr ExclusiveOfferManager::GetProgressForPopUp() {
  OfferProgressPtr progress = GetNextProgressForPopUp();
  ActivateProgress(progress);
  return progress;
}

bool ExclusiveOfferManager::ShouldShowPopup() {
  const BackgroundCustomizationCoordinator* background = BackgroundCustomizationCoordinator::MainCoordinator();
  const bool firstTimeShowed = background && background->IsCustomizationFirstTimePopUpShowed();
  // Every condition is worked out before they are combined, so that the log line can show the
  // state of each one.
  const bool rewardedReady = AdSdkHelper::IsRewardedAdReady(false);
  const bool available = IsAvailable();
  const bool nextAvailable = IsNextProgressAvailable();
  const bool underLimit = _sessionPopupShowCount < _sessionPopupShowLimit;
  // The first attempt passes at count 0; with an interval of 3 the next ones pass at 3 and 6. The
  // count moves only through PopupShowAttempted, and max keeps the divisor above 0.
  const bool interval = _sessionPopupShowAttemptCount % std::max(1, _popupShowInterval) == 0;
  const bool show = firstTimeShowed && rewardedReady && available && nextAvailable && underLimit && interval;
  if (!show && !BuildInfo::isProductionBuild()) {
    auto word = [](bool value) { return std::string(value ? "True" : "False"); };
    Logger::Info("Offer Not Shown. IsCustomizationFirstTimePopUpShowed: " + word(firstTimeShowed) + ", " +
                 "isRewardedAdReady: " + word(rewardedReady) + ", " + "isAvailable: " + word(available) + ", " +
                 "isNextProgressAvailable: " + word(nextAvailable) + ", " +
                 "isNotExceedingShowLimit: " + word(underLimit) + ", " + "isShowInterval: " + word(interval));
  }
  return show;
}

// ---- Dismissals ----

void ExclusiveOfferManager::IncreaseDismissCount(const OfferProgressPtr& progress) {
  if (!progress || !_progressKeeper) { return; }
  ++progress->DismissCount;
  _progressKeeper->UpdateProgress(progress);
  // May clear the count just raised, if this dismissal was the last one the reset waited for.
  CheckDismissReset();
}

void ExclusiveOfferManager::ResetDismissCount(const OfferProgressPtr& progress) {
  if (!progress || !_progressKeeper) { return; }
  progress->DismissCount = 0;
  _progressKeeper->UpdateProgress(progress);
}

void ExclusiveOfferManager::CheckLastChanceDismiss(const OfferProgressPtr& progress) {
  if (!IsLastChance(progress) || !AdSdkHelper::IsRewardedAdReady(false)) { return; }
  // Clearing the count is what ends the last chance: the offer is now at least two videos short,
  // so the pass below no longer protects it and can rotate it. Without a ready video the last
  // chance is kept.
  progress->WatchedAdCount = 0;
  CheckProgresses(true);
}

void ExclusiveOfferManager::CheckDismissReset() {
  if (!_progressKeeper) { return; }
  auto& slots = _progressKeeper->ProgressData().Progresses;
  for (const OfferProgressPtr& progress : slots) {
    // One slot that is empty, or neither dismissed nor completed, stops the reset. Once all four
    // qualify, the counts return to 0 and unfinished offers can come up in the popup again.
    if (!progress || (progress->DismissCount < 1 && !IsOfferCompleted(progress))) { return; }
  }
  for (const OfferProgressPtr& progress : slots) { progress->DismissCount = 0; }
  // One save after the loop stores all the cleared counts together.
  _progressKeeper->SaveProgress();
}

// ---- Rewarded flow ----

void ExclusiveOfferManager::StartRewardedAdFlow(const OfferProgressPtr& progress, bool startedFromOfferWall) {
  if (!progress) { return; }
  // Set before the video is requested, since the outcome handlers find their progress only through
  // this field.
  _progressInAdFlow = progress;
  // From here CheckProgresses leaves the progress in its slot, even if its time ends during the
  // video.
  progress->IsInRewardedFlow = true;
  _startedFromOfferWall = startedFromOfferWall;
  if (startedFromOfferWall) {
    // In these events 0 is sent at the start of a flow, 1 when the offer is first seen on the wall
    // and 2 on completion.
    SendOfferWallEvent(progress, 0);
  } else {
    SendPopUpEvent(progress, 0);
  }
  IAdsOperations& operations = IAdsOperations::AdsOperations();
  const std::string type = AdType(startedFromOfferWall);
  operations.SendEvent("SendAdWatchClicked", {type, std::nullopt, std::nullopt});
  if (!AdSdkHelper::IsRewardedAdReady(true)) {
    operations.SendEvent("SendAdNotStarted", {type, "loading", std::nullopt});
    return;
  }
  operations.SendEvent("SendAdStarted", {type, std::nullopt, std::nullopt});
  AdSdkHelper::ShouldShowRewardedAd(RewardedVideoTarget::ExclusiveOffer);
}

void ExclusiveOfferManager::RewardedAdFlowCompleted() {
  // The local pointer keeps the progress, and the offer referred to below, alive to the end of the
  // method, whatever the listeners called on the way do.
  const OfferProgressPtr progress = _progressInAdFlow;
  if (!progress || !_progressKeeper) { return; }
  ++progress->WatchedAdCount;
  // The new count goes to the keeper before any reward is given, and also when more videos are
  // still needed.
  _progressKeeper->UpdateProgress(progress);
  if (IsOfferCompleted(progress)) {
    SolitaireMessenger::Broadcast<>(Events::DailyMissionExclusiveOfferEarned);
    const Offer& offer = progress->Offer;
    switch (offer.Type) {
      case OfferType::Single:
        if (!offer.Items.empty()) { GrantAid(offer.Items[0]); }
        break;
      case OfferType::Double:
        for (const OfferItem& item : offer.Items) { GrantAid(item); }
        break;
      case OfferType::Deck:
        if (DeckCustomizationCoordinator* deck = DeckCustomizationCoordinator::MainCoordinator();
            deck && !offer.Items.empty()) {
          deck->AddAmount(offer.Items[0].Key, offer.Items[0].Count);
        }
        break;
      case OfferType::Background:
        if (BackgroundCustomizationCoordinator* background = BackgroundCustomizationCoordinator::MainCoordinator();
            background && !offer.Items.empty()) {
          background->AddAmount(offer.Items[0].Key, offer.Items[0].Count);
        }
        break;
    }
    if (_startedFromOfferWall) {
      SendOfferWallCompletedEvent(offer);
    } else {
      SendPopUpEvent(progress, 2);
    }
  }
  // The flow flag is still set, so this pass tells the listeners but does not rotate the progress.
  // A last chance just completed stays in its slot for now, and a later pass can rotate it.
  CheckProgresses(true);
  CheckDismissReset();
  progress->IsInRewardedFlow = false;
}

void ExclusiveOfferManager::OnFailToPlay() {
  // Only lifts the protection; an expired offer then rotates on a following clock tick.
  if (_progressInAdFlow) { _progressInAdFlow->IsInRewardedFlow = false; }
}

void ExclusiveOfferManager::OnClosedWithoutReward() {
  if (!_progressInAdFlow) { return; }
  // Cleared before the pass, unlike after a reward, so an offer that expired during the video can
  // rotate at once.
  _progressInAdFlow->IsInRewardedFlow = false;
  CheckProgresses(true);
  CheckDismissReset();
}

// ---- Tutorial ----

bool ExclusiveOfferManager::ShouldShowTutorial() const {
  if (!IsAvailable()) { return false; }
  // The mark is kept in the preferences and so outlasts a run; DidShowTutorial sets it, not this
  // check.
  if (Engine::Preferences::GetInt(Keys::ExclusiveOfferDidTutorialShown) != 0) { return false; }
  if (IsAnyTutorialRunning()) { return false; }
  return !IsAllAvailableCompleted();
}

void ExclusiveOfferManager::DidShowTutorial() {
  Engine::Preferences::SetInt(Keys::ExclusiveOfferDidTutorialShown, 1);
}

void ExclusiveOfferManager::SetTutorials(TutorialRequests* tutorials) {
  _tutorials = tutorials;
}

bool ExclusiveOfferManager::IsAnyTutorialRunning() const {
  const TutorialRequests* tutorials = _tutorials.Get();
  return tutorials && tutorials->IsAnyTutorialActive();
}

// ---- Analytics ----

std::pair<std::string, std::string> ExclusiveOfferManager::GetItemAndRewardForEvent(const Offer& offer) {
  // Stands in for a missing item, so a double offer with one item still gives two parts, the
  // second with a count of 0.
  const OfferItem none;
  const OfferItem& first = offer.Items.empty() ? none : offer.Items[0];
  switch (offer.Type) {
    case OfferType::Single:
      return {first.Key == "Shuffle" ? "shuffle" : "hint", ItemText(first)};
    case OfferType::Double: {
      const OfferItem& second = offer.Items.size() > 1 ? offer.Items[1] : none;
      // The reward follows the configured order of the items, while the item type is the same text
      // for either order.
      return {"hint_shuffle", ItemText(first) + ":" + ItemText(second)};
    }
    case OfferType::Deck:
      return {"deck", Number(first.Count) + "-deck-" + first.Key};
    case OfferType::Background:
      return {"background", Number(first.Count) + "-background-" + first.Key};
  }
  return {};
}

void ExclusiveOfferManager::SendProgressEvent(const char* operation, const Offer& offer, int response, int progress,
                                              int required, const std::string& id) {
  const auto [itemType, reward] = GetItemAndRewardForEvent(offer);
  // The values are told apart only by position, so their order must stay the same for both the
  // popup and the wall event.
  IAdsOperations::AdsOperations().SendEvent(
      operation, {Number(offer.Duration), itemType, Number(response), Number(progress), Number(required), reward, id});
}

void ExclusiveOfferManager::SendPopUpEvent(const OfferProgressPtr& p, int response) {
  if (!p) { return; }
  // The watched count is the one at the time of the call: a 3-video offer sends 0, 1 and 2 at its
  // starts and 3 on completion.
  SendProgressEvent("SendExclusiveOfferPopUpEvent", p->Offer, response, p->WatchedAdCount, p->Offer.RequiredAdCount,
                    p->ProgressTrackingId);
}

void ExclusiveOfferManager::SendOfferWallEvent(const OfferProgressPtr& p, int response) {
  if (!p) { return; }
  SendProgressEvent("SendExclusiveOfferWallEvent", p->Offer, response, p->WatchedAdCount, p->Offer.RequiredAdCount,
                    p->ProgressTrackingId);
}

void ExclusiveOfferManager::SendOfferWallCompletedEvent(const Offer& offer) {
  // The tracking id is looked up in the slots by offer id; an offer no longer in a slot is sent
  // with an empty one.
  const OfferProgressPtr progress = GetProgressFromOffer(offer);
  SendProgressEvent("SendExclusiveOfferWallEvent", offer, 2, offer.RequiredAdCount, offer.RequiredAdCount,
                    progress ? progress->ProgressTrackingId : std::string());
}

void ExclusiveOfferManager::SendToggleEvent(bool state) {
  IAdsOperations::AdsOperations().SendEvent("SendExclusiveOfferToggleEvent", {state ? "true" : "false"});
}

void ExclusiveOfferManager::SendSwipeCountEvent(int count) {
  IAdsOperations::AdsOperations().SendEvent("SendExclusiveOfferSwipeEvent", {Number(count)});
}

void ExclusiveOfferManager::SendAllCompletedEvent(int count) {
  IAdsOperations::AdsOperations().SendEvent("SendExclusiveOfferAllCompletedEvent", {Number(count)});
}

void ExclusiveOfferManager::SendOfferWallSeenEvent(int dataIndex) {
  // dataIndex is a slot number, not a position in GetAvailableProgresses.
  if (!_progressKeeper || dataIndex < 0 || dataIndex >= ItemTypeCount) { return; }
  const OfferProgressPtr progress = _progressKeeper->ProgressData().Progresses[static_cast<std::size_t>(dataIndex)];
  // The flag belongs to the progress, so the event goes out once for it, and the offer that
  // replaces it can be reported anew.
  if (!progress || progress->SeenInSettings || IsOfferCompleted(progress)) { return; }
  progress->SeenInSettings = true;
  SendOfferWallEvent(progress, 1);
}
