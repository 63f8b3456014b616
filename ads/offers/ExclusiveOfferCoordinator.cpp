/*
 * Connects the offers' manager to the scene: a routine raises ClockUpdate, rewarded videos are
 * routed to the manager, and new or replayed games pass a turn to the task queue. When that turn
 * runs, ShowPopup broadcasts the progress to show or completes the turn itself. Awake must precede
 * Start, so that the manager holds the clock before its first tick.
 */
#include "ads/offers/ExclusiveOfferCoordinator.h"

#include "ads/AdRewardReceivers.h"
#include "ads/offers/ExclusiveOfferManager.h"
#include "core/board/Board.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/bus/SolitaireTaskQueue.h"
#include "core/log/Logger.h"
#include "customization/BackgroundCustomizationCoordinator.h"
#include "customization/DailyMissionCoordinator.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"

#include <algorithm>

using Events = SolitaireMessengerEvents;

// One handle shared by the whole class; Awake fills it, and MainCoordinator searches by tag when
// it is empty.
Engine::Handle<ExclusiveOfferCoordinator>& ExclusiveOfferCoordinator::Cached() {
  static Engine::Handle<ExclusiveOfferCoordinator> cached;
  return cached;
}

ExclusiveOfferCoordinator* ExclusiveOfferCoordinator::MainCoordinator() {
  Engine::Handle<ExclusiveOfferCoordinator>& cached = Cached();
  if (!cached) {
    Engine::GameObject* object = Engine::GameObject::FindWithTag(Tag);
    cached = object ? object->GetComponent<ExclusiveOfferCoordinator>() : nullptr;
  }
  return cached.Get();
}

void ExclusiveOfferCoordinator::Awake() {
  Cached() = this;
  // The manager is given this component's own event, so OnDestroy has to release it before the
  // member goes away.
  ExclusiveOfferManager::Instance().Initialize(ClockUpdate);
  _listeners.Add(Events::NewGameClicked, Callback<>(this, &ExclusiveOfferCoordinator::OnGameStart));
  _listeners.Add(Events::ReplayGameClicked, Callback<>(this, &ExclusiveOfferCoordinator::OnGameStart));
  AdRewardReceivers::Register(
      RewardedVideoTarget::ExclusiveOffer,
      {[] { ExclusiveOfferManager::Instance().RewardedAdFlowCompleted(); },
       [] {
         // The reported amount is the Count of the offer's first item, or 0 when no ad flow has a
         // progress or the offer has no items.
         const OfferProgressPtr& progress = ExclusiveOfferManager::Instance().ProgressInAdFlow();
         return progress && !progress->Offer.Items.empty() ? progress->Offer.Items.front().Count : 0;
       },
       [] {
         return std::string(ExclusiveOfferManager::Instance().IsRewardedStartedFromOfferWall() ? "offer_wall"
                                                                                               : "pop_up");
       },
       nullptr});
}

void ExclusiveOfferCoordinator::Start() {
  StartRoutine(Clock());
}

void ExclusiveOfferCoordinator::OnDestroy() {
  _listeners.RemoveAll();
  ExclusiveOfferManager::Instance().ReleaseClock(ClockUpdate);
  AdRewardReceivers::Unregister(RewardedVideoTarget::ExclusiveOffer);
}

void ExclusiveOfferCoordinator::Update() {
  if (ClockWatched()) { return; }
  // Unwatched, the clock matters only when an offer runs out: the window wakes for that second.
  if (std::optional<std::int64_t> in = ExclusiveOfferManager::Instance().SecondsToNextRotation()) {
    // Waking before the next tick would be of no use, because ClockUpdate is raised by the tick.
    // An offer ending in 5 seconds with the tick 0.4 away gives 5; one ending in 0 seconds gives
    // 0.4. A tick already due counts as 0.
    const double toTick = std::max(0.0, _nextTick - Engine::Time::GameTimeAsDouble());
    Engine::Application::WakeIn(std::max(static_cast<double>(*in), toTick));
  }
}

int ExclusiveOfferCoordinator::AddClockViewer(std::function<bool()> onScreen) {
  // Ids start at 1 and are not reused, so a late removal cannot hit another viewer. The function
  // must not be empty, since ClockWatched calls it, and it must not add or remove viewers during
  // that call.
  _viewers.emplace_back(++_lastViewer, std::move(onScreen));
  return _lastViewer;
}

void ExclusiveOfferCoordinator::RemoveClockViewer(int id) {
  std::erase_if(_viewers, [id](const auto& viewer) { return viewer.first == id; });
}

bool ExclusiveOfferCoordinator::ClockWatched() const {
  return std::any_of(_viewers.begin(), _viewers.end(), [](const auto& viewer) { return viewer.second(); });
}

Engine::Routine ExclusiveOfferCoordinator::Clock() {
  for (;;) {
    ClockUpdate.Invoke();
    // Set before the wait, because Update reads it while the routine is suspended.
    _nextTick = Engine::Time::GameTimeAsDouble() + 1.0;
    co_yield Engine::WaitForSeconds{1.0f, [this] { return ClockWatched(); }};
  }
}

void ExclusiveOfferCoordinator::OnGameStart() {
  SolitaireTask task{SolitaireTaskType::ExclusiveOffer, nullptr};
  const Board* board = Board::MainBoard();
  const bool won = board && board->GetBoardState() == BoardState::BoardStateWon;
  // After a won game the manager is neither asked nor told of an attempt; a missing board counts
  // as not won. In all these cases the turn is still passed on, with an empty Task when there is
  // nothing to show.
  if (!won) {
    ExclusiveOfferManager& manager = ExclusiveOfferManager::Instance();
    if (manager.ShouldShowPopup()) {
      task.Task = [this] { ShowPopup(); };
    }
    // Recorded after ShouldShowPopup, so this attempt cannot influence its own decision.
    manager.PopupShowAttempted();
  }
  if (SolitaireTaskQueue* queue = SolitaireTaskQueue::MainTaskQueue()) { queue->PassTask(task); }
}

void ExclusiveOfferCoordinator::ShowPopup() {
  SolitaireTaskQueue* queue = SolitaireTaskQueue::MainTaskQueue();
  const BackgroundCustomizationCoordinator* background = BackgroundCustomizationCoordinator::MainCoordinator();
  const DailyMissionCoordinator* missions = DailyMissionCoordinator::MainCoordinator();
  // These conditions are checked when the turn runs, not when it is queued, so a first-time screen
  // that became due in between still wins. The offer is then not counted as shown.
  if ((background && background->FirstTimeShouldShow) || (missions && missions->FirstTimeShouldShow)) {
    Logger::Info("Offer Not Shown. BC FirstTimeShouldShow");
    if (queue) { queue->TaskCompleted(SolitaireTaskType::ExclusiveOffer); }
    return;
  }
  ExclusiveOfferManager& manager = ExclusiveOfferManager::Instance();
  OfferProgressPtr progress = manager.GetProgressForPopUp();
  // The progress can be gone by now even though ShouldShowPopup agreed at game start. Each early
  // exit must complete the turn.
  if (!progress) {
    Logger::Info("Offer Not Shown. Null Progress");
    if (queue) { queue->TaskCompleted(SolitaireTaskType::ExclusiveOffer); }
    return;
  }
  SolitaireMessenger::Broadcast<OfferProgressPtr>(Events::ExclusiveOfferShowPopup, progress);
  manager.PopUpShown();
}
