#pragma once

#include "ads/offers/ExclusiveOfferData.h"
#include "ads/offers/ExclusiveOfferProgressKeeper.h"
#include "core/board/BusListeners.h"
#include "core/platform/Singleton.h"
#include "engine/runtime/Handle.h"
#include "engine/ui/UIEvent.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class TutorialRequests;

// The exclusive offers: up to four at once, one per OfferType, each paid with a number of rewarded
// videos before its time (on the server clock) runs out, rotated to the next configured offer of
// its type when it expires, shown between games by the popup and all together on the offer wall.
//
// Remote configuration, experiment "Ruzaruvi_ExclusiveOffer", read on every "ExperimentsAvailable":
// "CloseButtonDelay" (float), "SessionMaxShowCount", "IntervalCount" (ints; an interval of 0 or
// less counts as 1) and "OfferData" (a JSON list of offers). Absent numbers read 0.
//
// Policy:
// - The single and double slots are seeded with their first offers once both the configuration
//   and the server time (a time stamp above 0) are known; seeded at 0 the countdown would run from
//   1970 and skip offers.
// - The popup is offered at most SessionMaxShowCount times a run, at every IntervalCount-th game
//   start that is not a start from a won board. A type without a configured offer leaves its slot
//   alone and the popup search goes on to the next slot.
// - A progress in a rewarded flow is never rotated. An expired progress one video short of a
//   multi-video offer is at its last chance: kept, and still offered by the popup.
// Main thread only.
class ExclusiveOfferManager : public Singleton<ExclusiveOfferManager> {
 public:
  static constexpr const char* Experiment = "Ruzaruvi_ExclusiveOffer";
  static constexpr int ItemTypeCount = 4;
  static constexpr int WarningDuration = 30;
  static constexpr int MinRemainingDuration = 15;
  static constexpr int DismissLimit = 1;

  // Makes the keeper (loading the record), hooks the clock and the bus; again on a new scene.
  void Initialize(Engine::UI::UIEvent<>& clockUpdate);
  // The clock's owner is going: the offers stop listening to it.
  void ReleaseClock(const Engine::UI::UIEvent<>& clockUpdate);

  ::ProgressData* ProgressData() { return _progressKeeper ? &_progressKeeper->ProgressData() : nullptr; }
  bool IsAvailable() const { return _timeStampAvailable && _experimentsAvailable; }
  float CloseButtonDelay = 2.0f;
  bool IsRewardedStartedFromOfferWall() const { return _startedFromOfferWall; }
  const OfferProgressPtr& ProgressInAdFlow() const { return _progressInAdFlow; }
  std::int64_t TimeStamp() const;

  void CheckProgresses(bool forceUpdate);
  // Whole seconds until CheckProgresses would next rotate an offer (0: it would now); none while no slot
  // holds an offer that runs out, or whose successor waits.
  std::optional<std::int64_t> SecondsToNextRotation() const;
  bool ShouldShowPopup();
  OfferProgressPtr GetNextProgressForPopUp() const;
  bool IsNextProgressAvailable() const { return GetNextProgressForPopUp() != nullptr; }
  OfferProgressPtr GetProgressForPopUp();
  void ActivateProgress(const OfferProgressPtr& progress);
  std::optional<Offer> GetNextOfferOfType(OfferType type, const OfferProgressPtr& progress) const;
  int GetOfferIndex(const std::string& id) const;
  std::optional<Offer> GetOfferFromId(const std::string& id) const;

  bool IsOfferExpired(const OfferProgressPtr& progress) const;
  bool IsLastChance(const OfferProgressPtr& progress) const;
  bool IsOfferCompleted(const OfferProgressPtr& progress) const;
  bool IsInProgress(const OfferProgressPtr& progress) const;
  bool IsInRewardedFlow(const OfferProgressPtr& progress) const { return progress && progress->IsInRewardedFlow; }
  std::int64_t GetRemainingDuration(const OfferProgressPtr& progress) const;
  std::vector<OfferProgressPtr> GetAvailableProgresses() const;
  bool IsAllAvailableCompleted() const;
  OfferProgressPtr GetClosestProgress() const;
  OfferProgressPtr GetProgressFromOffer(const Offer& offer) const;

  void IncreaseDismissCount(const OfferProgressPtr& progress);
  void ResetDismissCount(const OfferProgressPtr& progress);
  void CheckLastChanceDismiss(const OfferProgressPtr& progress);
  void CheckDismissReset();

  void StartRewardedAdFlow(const OfferProgressPtr& progress, bool startedFromOfferWall);
  void RewardedAdFlowCompleted();

  void PopupShowAttempted() { ++_sessionPopupShowAttemptCount; }
  void PopUpShown() { ++_sessionPopupShowCount; }
  bool ShouldShowTutorial() const;
  void DidShowTutorial();
  // The scene's tutorials, handed in by app/ when it builds them; until then, and once they are gone,
  // no tutorial counts as running.
  void SetTutorials(TutorialRequests* tutorials);
  bool IsAnyTutorialRunning() const;

  void SendPopUpEvent(const OfferProgressPtr& progress, int response);
  void SendOfferWallEvent(const OfferProgressPtr& progress, int response);
  void SendOfferWallCompletedEvent(const Offer& offer);
  void SendToggleEvent(bool state);
  void SendSwipeCountEvent(int count);
  void SendAllCompletedEvent(int count);
  void SendOfferWallSeenEvent(int dataIndex);

  // Item type and reward text of an offer's analytics, as ("hint_shuffle", "2-hint:2-shuffle").
  static std::pair<std::string, std::string> GetItemAndRewardForEvent(const Offer& offer);
  // A new random tracking id: 36 lower-case characters with hyphens.
  static std::string NewTrackingId();

  int PopupShowInterval() const { return _popupShowInterval; }
  int SessionPopupShowCount() const { return _sessionPopupShowCount; }
  int SessionPopupShowAttemptCount() const { return _sessionPopupShowAttemptCount; }
  const std::optional<std::vector<Offer>>& Offers() const { return _offers; }

 private:
  friend class Singleton<ExclusiveOfferManager>;
  ExclusiveOfferManager() = default;

  void OnExperimentsAvailable();
  void OnTimeStampAvailable();
  void SeedProgresses();
  void OnFailToPlay();
  void OnClosedWithoutReward();
  OfferProgressPtr NewProgress(const Offer& offer) const;
  void SendProgressEvent(const char* operation, const Offer& offer, int response, int progress, int required,
                         const std::string& id);

  std::optional<std::vector<Offer>> _offers;
  std::unique_ptr<ExclusiveOfferProgressKeeper> _progressKeeper;
  OfferProgressPtr _progressInAdFlow;
  int _sessionPopupShowLimit = 7;
  int _sessionPopupShowCount = 0;
  int _popupShowInterval = 1;
  int _sessionPopupShowAttemptCount = 0;
  bool _timeStampAvailable = false;
  bool _experimentsAvailable = false;
  bool _startedFromOfferWall = false;
  BusListeners _listeners;
  Engine::UI::UIEvent<>* _clock = nullptr;
  int _clockListener = 0;
  Engine::Handle<TutorialRequests> _tutorials;
};
