#pragma once

#include "core/board/BusListeners.h"
#include "daily_challenge/ui/DailyChallengeButton.h"
#include "engine/runtime/Component.h"

#include <functional>
#include <memory>

class DailyChallengeButtonManager;
class ToolbarTooltip;
enum class ToolbarTooltipPopupType;

// Decides after each game start whether the daily button plays its attention animation in a loop
// and whether a tooltip over the toolbar invites the player. Its counters only grow during a run.
class DailyChallengeButtonFlow {
 public:
  enum class FlowState : int { CurrentDayAvailable = 0, OffersAvailable = 1, SpecialEventActive = 2, NotAvailable = 3 };

  explicit DailyChallengeButtonFlow(DailyChallengeButtonManager& manager);
  ~DailyChallengeButtonFlow();
  DailyChallengeButtonFlow(const DailyChallengeButtonFlow&) = delete;
  DailyChallengeButtonFlow& operator=(const DailyChallengeButtonFlow&) = delete;

  static FlowState ResolveFlowState();
  void UpdateAnimationLoop();
  void StopAnimationLoop();
  void OnNewGame();
  // The game start's step one frame later: a tooltip when one is due, else the loop again.
  void AfterGameStart();

  bool IsActive = false;
  FlowState State() const { return _flowState; }
  int AnimationShowCount() const { return _animationShowCount; }
  int TooltipShowCount() const { return _tooltipCurrentShowCount; }
  bool IsLoopRunning() const;

 private:
  void StartAnimationLoop();
  void ShowTooltipAction();
  Engine::Routine AnimationLoop();
  Engine::Routine GameStartRoutine();

  DailyChallengeButtonManager& _manager;
  Engine::RoutineHandle _loop;
  bool _loopRunning = false;
  FlowState _flowState = FlowState::NotAvailable;
  int _animationShowCount = 0;
  int _tooltipShowAttemptCount = 0;
  int _tooltipCurrentShowCount = 0;
  BusListeners _listeners;
};

// Owns the daily button's view and its flow; restyles the button from the experiment
// "Ruzaruvi_DailyChallenge_Button" and reports a new variant once.
class DailyChallengeButtonManager : public Engine::Component {
 public:
  static constexpr const char* Experiment = "Ruzaruvi_DailyChallenge_Button";

  DailyChallengeButton* _button = nullptr;
  ToolbarTooltip* _toolbarTooltipPopup = nullptr;

  void DescribeReferences(Engine::References& refs) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnExperimentsAvailable();
  void StartFlow();
  void PlayAnimation();
  void ResetAnimation();
  void ShowTooltip(ToolbarTooltipPopupType type, std::function<void()> callback);
  DailyChallengeButtonFlow& Flow() { return *_dailyChallengeButtonFlow; }
  // A stored or remote value that names no member reads as the first member.
  template <typename E>
  static E IntToEnum(int value, int members) {
    return value >= 0 && value < members ? static_cast<E>(value) : static_cast<E>(0);
  }

 private:
  // The flow paces itself by the remote values read here.
  friend class DailyChallengeButtonFlow;

  void UpdateFlow();

  int CurrentDayAnimationInterval = 0;
  int PreviousDayAnimationInterval = 0;
  int FirstAnimationWaitDuration = 0;
  int AnimationShowLimit = 0;
  int TooltipPerGame = 0;
  int TooltipMaxCount = 0;
  DailyChallengeButton::ButtonStyle _buttonStyle = DailyChallengeButton::ButtonStyle::None;
  DailyChallengeButton::AnimationStyle _animationStyle = DailyChallengeButton::AnimationStyle::None;
  bool _isInitialized = false;

  std::unique_ptr<DailyChallengeButtonFlow> _dailyChallengeButtonFlow;
  BusListeners _listeners;
};
