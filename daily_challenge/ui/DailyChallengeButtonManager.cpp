/*
 * Decides when the daily button draws attention to itself, through a timed animation loop and an
 * occasional tooltip after a new game. The manager listens for bus events, loads the experiment's
 * settings and switches the flow on or off. The flow works out what the player can still do, and
 * from that chooses whether to loop, how long to pause and which tooltip to show. Tooltips go
 * through the main task queue, so each path of a queued action has to complete it, and the loop
 * resumes only once the tooltip closes.
 */
#include "daily_challenge/ui/DailyChallengeButtonManager.h"

#include "core/bus/SolitaireMessengerEvents.h"
#include "core/bus/SolitaireTaskQueue.h"
#include "customization/BackgroundCustomizationCoordinator.h"
#include "customization/DailyMissionCoordinator.h"
#include "daily_challenge/DailyChallengeCoordinator.h"
#include "daily_challenge/DailyChallengeManager.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/References.h"
#include "operations/IDailyChallengeOperations.h"
#include "operations/QTrackEvents.h"
#include "ui/ToolbarTooltip.h"

using Events = SolitaireMessengerEvents;

namespace {

// Binds the lookup to this manager's experiment, so callers give only the variable name.
int IntVariable(const char* variable) {
  return DailyChallengeCoordinator::ExperimentIntVariable(DailyChallengeButtonManager::Experiment, variable);
}

void CompleteAction() {
  if (SolitaireTaskQueue* queue = SolitaireTaskQueue::MainTaskQueue()) { queue->CompleteActiveAction(); }
}

}  // namespace

DailyChallengeButtonFlow::DailyChallengeButtonFlow(DailyChallengeButtonManager& manager) : _manager(manager) {
  _listeners.Add(Events::NewGameClicked, Callback<>(this, &DailyChallengeButtonFlow::OnNewGame));
  _listeners.Add(Events::ReplayGameClicked, Callback<>(this, &DailyChallengeButtonFlow::OnNewGame));
}

DailyChallengeButtonFlow::~DailyChallengeButtonFlow() = default;

DailyChallengeButtonFlow::FlowState DailyChallengeButtonFlow::ResolveFlowState() {
  DailyChallengeCoordinator* coordinator = DailyChallengeCoordinator::MainCoordinator();
  if (!coordinator) { return FlowState::NotAvailable; }
  // The order sets the priority: an unsolved current day wins over an active event, and an event
  // over offers. An event counts only while some challenge is still unsolved; otherwise the offers
  // check decides.
  if (!coordinator->IsCurrentDaySolved()) { return FlowState::CurrentDayAvailable; }
  if (coordinator->IsSpecialEventActive() && coordinator->IsAnyUnsolvedChallengeAvailable()) {
    return FlowState::SpecialEventActive;
  }
  if (coordinator->IsOffersAvailable()) { return FlowState::OffersAvailable; }
  return FlowState::NotAvailable;
}

bool DailyChallengeButtonFlow::IsLoopRunning() const {
  return _loopRunning && _loop.IsRunning();
}

void DailyChallengeButtonFlow::UpdateAnimationLoop() {
  // The state is stored before the loop starts because the loop reads it to choose its pause.
  _flowState = ResolveFlowState();
  if (_flowState == FlowState::NotAvailable) {
    StopAnimationLoop();
  } else {
    StartAnimationLoop();
  }
}

void DailyChallengeButtonFlow::StartAnimationLoop() {
  // A restart replaces the running routine, so two loops never animate the button at once. It also
  // begins again with the first wait.
  if (_loopRunning) { _manager.StopRoutine(_loop); }
  _loopRunning = false;
  // On an inactive object no routine is started and the flag stays false, so a later update has to
  // start the loop.
  if (!_manager.GetGameObject()->ActiveInHierarchy()) { return; }
  _loop = _manager.StartRoutine(AnimationLoop());
  _loopRunning = true;
}

void DailyChallengeButtonFlow::StopAnimationLoop() {
  if (!_loopRunning) { return; }
  _manager.StopRoutine(_loop);
  _loopRunning = false;
  // Stopping the routine does not stop a tween already under way, so the button is rewound
  // separately.
  _manager.ResetAnimation();
}

Engine::Routine DailyChallengeButtonFlow::AnimationLoop() {
  // This wait suspends the loop even when the show limit is zero, so StartAnimationLoop has set
  // its running flag before the end of the loop clears it.
  co_yield Engine::WaitForSeconds{static_cast<float>(_manager.FirstAnimationWaitDuration)};
  // The count is a member and survives restarts. With a limit of 5, a loop stopped after 2 plays
  // has 3 left when it starts again.
  while (_animationShowCount < _manager.AnimationShowLimit) {
    _manager.PlayAnimation();
    ++_animationShowCount;
    const int pause = _flowState == FlowState::CurrentDayAvailable ? _manager.CurrentDayAnimationInterval
                                                                   : _manager.PreviousDayAnimationInterval;
    co_yield Engine::WaitForSeconds{static_cast<float>(pause)};
  }
  // The last play gets its full pause before the loop ends and the button is rewound.
  _loopRunning = false;
  _manager.ResetAnimation();
}

void DailyChallengeButtonFlow::OnNewGame() {
  // UpdateFlow clears IsActive while the daily challenge flow is open, so games started then
  // neither animate nor count towards a tooltip.
  if (!IsActive) { return; }
  StopAnimationLoop();
  if (_manager.GetGameObject()->ActiveInHierarchy()) { _manager.StartRoutine(GameStartRoutine()); }
}

Engine::Routine DailyChallengeButtonFlow::GameStartRoutine() {
  co_yield Engine::EndOfFrame{};
  AfterGameStart();
}

void DailyChallengeButtonFlow::AfterGameStart() {
  // Once the animation limit is used up, tooltips end as well, because this check comes before the
  // attempt is counted.
  if (_animationShowCount >= _manager.AnimationShowLimit) { return; }
  ++_tooltipShowAttemptCount;
  // With TooltipPerGame 3 and TooltipMaxCount 2, tooltips fall due on the third and sixth counted
  // games and not after that.
  const bool due =
      _tooltipShowAttemptCount >= _manager.TooltipPerGame && _tooltipCurrentShowCount < _manager.TooltipMaxCount;
  if (due) {
    _tooltipShowAttemptCount = 0;
    ++_tooltipCurrentShowCount;
  }
  const BackgroundCustomizationCoordinator* background = BackgroundCustomizationCoordinator::MainCoordinator();
  const DailyMissionCoordinator* missions = DailyMissionCoordinator::MainCoordinator();
  // A first-time introduction waiting in background customization or daily missions takes
  // precedence, and the game goes straight to the animation loop.
  const bool firstTimeDue =
      (background && background->FirstTimeShouldShow) || (missions && missions->FirstTimeShouldShow);
  if (due && !firstTimeDue) {
    if (SolitaireTaskQueue* queue = SolitaireTaskQueue::MainTaskQueue()) {
      // The action may run much later, so it holds the manager's life token and checks it before
      // using the flow. Both branches complete the action, or the queue would stay stuck on it.
      queue->AddAction([this, life = _manager.Life()] {
        if (life->alive) {
          ShowTooltipAction();
        } else {
          CompleteAction();
        }
      });
      // The loop is not started here; the tooltip's callback does that after closing.
      return;
    }
  }
  UpdateAnimationLoop();
}

void DailyChallengeButtonFlow::ShowTooltipAction() {
  // Resolved again because the day may have been solved or an event may have ended while the
  // action waited in the queue.
  _flowState = ResolveFlowState();
  ToolbarTooltipPopupType type = ToolbarTooltipPopupType::DailyChallengePlayTodayChallenge;
  switch (_flowState) {
    case FlowState::CurrentDayAvailable:
      type = ToolbarTooltipPopupType::DailyChallengePlayTodayChallenge;
      break;
    case FlowState::OffersAvailable:
      type = ToolbarTooltipPopupType::DailyChallengeDailyOffer;
      break;
    case FlowState::SpecialEventActive: {
      DailyChallengeCoordinator* coordinator = DailyChallengeCoordinator::MainCoordinator();
      type = coordinator && coordinator->IsSpecialEventEndLessThanTwelveHours()
                 ? ToolbarTooltipPopupType::DailyChallengeSpecialEventEndSoon
                 : ToolbarTooltipPopupType::DailyChallengeSpecialEventActive;
      break;
    }
    case FlowState::NotAvailable:
      // With nothing left to promote there is no tooltip to call back, so the action is completed
      // here and the loop stays off.
      CompleteAction();
      return;
  }
  // Completing the action frees the queue first, then the loop restarts from a fresh state.
  _manager.ShowTooltip(type, [this] {
    CompleteAction();
    UpdateAnimationLoop();
  });
}

void DailyChallengeButtonManager::DescribeReferences(Engine::References& refs) {
  refs.Required("_button", _button);
  refs.Required("_toolbarTooltipPopup", _toolbarTooltipPopup);
}

void DailyChallengeButtonManager::Awake() {
  // Created before the listeners are added, since UpdateFlow uses the flow without a null check.
  _dailyChallengeButtonFlow = std::make_unique<DailyChallengeButtonFlow>(*this);
  if (_button) {
    // The stored style is painted at once, so the button has its colour before the experiments
    // arrive. OnExperimentsAvailable later applies the current style and animation.
    _buttonStyle = IntToEnum<DailyChallengeButton::ButtonStyle>(
        DailyChallengeManager::Instance().GetDailyChallengeButtonStyle(), 3);
    _button->SetButtonStyle(_buttonStyle, DailyChallengeButton::AnimationStyle::None);
  }
  _listeners.Add(Events::ExperimentsAvailable, Callback<>(this, &DailyChallengeButtonManager::OnExperimentsAvailable));
  _listeners.Add(Events::DailyChallengeDataReceived, Callback<>(this, &DailyChallengeButtonManager::StartFlow));
  _listeners.Add(Events::DailyChallengeFirstTimePopUpShowed, Callback<>(this, &DailyChallengeButtonManager::StartFlow));
  _listeners.Add(Events::DailyChallengeFlowUpdated, Callback<>(this, &DailyChallengeButtonManager::UpdateFlow));
  _listeners.Add(Events::DailyChallengeDailyButtonShouldUpdate, Callback<>(this, [this] {
                   if (_button) { _button->UpdateNotificationImage(); }
                 }));
}

void DailyChallengeButtonManager::Start() {
  if (_button) { _button->UpdateNotificationImage(); }
}

void DailyChallengeButtonManager::OnDestroy() {
  // Listeners go first, so no bus event can reach UpdateFlow after the flow has been freed.
  _listeners.RemoveAll();
  _dailyChallengeButtonFlow.reset();
}

void DailyChallengeButtonManager::OnExperimentsAvailable() {
  CurrentDayAnimationInterval = IntVariable("currentDayAnimationInterval");
  PreviousDayAnimationInterval = IntVariable("previousDayAnimationInterval");
  AnimationShowLimit = IntVariable("animationShowLimit");
  FirstAnimationWaitDuration = IntVariable("firstAnimationWaitDuration");
  TooltipPerGame = IntVariable("tooltipPerGame");
  TooltipMaxCount = IntVariable("tooltipMaxCount");
  DailyChallengeManager& manager = DailyChallengeManager::Instance();
  IDailyChallengeOperations* operations = IDailyChallengeOperations::Installed();
  const std::string variant = operations ? operations->GetVariantForExperiment(Experiment) : std::string();
  // The event is sent only when the variant differs from the stored one, so a repeated
  // notification with the same variant does not report it again.
  if (variant != manager.GetDailyChallengeButtonVariant()) {
    manager.SetDailyChallengeButtonVariant(variant);
    QTrackEvents::SendABEvent(variant, std::string("daily_challenge_button"));
  }
  _buttonStyle = IntToEnum<DailyChallengeButton::ButtonStyle>(IntVariable("buttonStyle"), 3);
  _animationStyle = IntToEnum<DailyChallengeButton::AnimationStyle>(IntVariable("animationStyle"), 3);
  if (_button) { _button->SetButtonStyle(_buttonStyle, _animationStyle); }
  manager.SetDailyChallengeButtonStyle(static_cast<int>(_buttonStyle));
}

void DailyChallengeButtonManager::StartFlow() {
  // Two events lead here, and whichever first finds no first-time pop-up pending starts the flow.
  // Later calls return early.
  if (_isInitialized || DailyChallengeManager::Instance().ShouldShowFirstTimePopup()) { return; }
  _isInitialized = true;
  UpdateFlow();
}

void DailyChallengeButtonManager::UpdateFlow() {
  if (DailyChallengeManager::Instance().IsDailyChallengeFlowActive) {
    _dailyChallengeButtonFlow->IsActive = false;
    // IsActive only blocks new games; a loop already running has to be stopped as well.
    _dailyChallengeButtonFlow->StopAnimationLoop();
  } else {
    _dailyChallengeButtonFlow->IsActive = true;
    _dailyChallengeButtonFlow->UpdateAnimationLoop();
  }
}

void DailyChallengeButtonManager::PlayAnimation() {
  if (_button) { _button->PlayAnimation(); }
}

void DailyChallengeButtonManager::ResetAnimation() {
  if (_button) { _button->ResetAnimation(); }
}

void DailyChallengeButtonManager::ShowTooltip(ToolbarTooltipPopupType type, std::function<void()> callback) {
  // The found tooltip is kept in the member, so the scene search is not repeated while it is set.
  if (!_toolbarTooltipPopup) { _toolbarTooltipPopup = Engine::GameObject::FindObjectOfType<ToolbarTooltip>(); }
  if (!_toolbarTooltipPopup) {
    // Without a bubble on screen the tooltip closes at once, so the pop-up queue goes on.
    if (callback) { callback(); }
    return;
  }
  _toolbarTooltipPopup->ShowPopup(type, ToolbarTooltipPopupContent::DailyChallenge, false, false, std::move(callback),
                                  nullptr);
}
