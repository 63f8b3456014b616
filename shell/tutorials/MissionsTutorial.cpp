#include "shell/tutorials/MissionsTutorial.h"

#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/bus/SolitaireTaskQueue.h"
#include "core/platform/BackButtonHandler.h"
#include "customization/DailyMissionCoordinator.h"
#include "customization/missions/DailyMissionCell.h"
#include "customization/missions/DailyMissionCountdown.h"
#include "customization/missions/DailyMissionPanel.h"
#include "daily_challenge/DailyChallengeManager.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/References.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "shell/tutorials/TutorialCanvas.h"
#include "shell/tutorials/TutorialControls.h"
#include "shell/tutorials/TutorialInfoBox.h"
#include "shell/tutorials/TutorialTarget.h"

namespace {
using Events = SolitaireMessengerEvents;
using Engine::UI::Image;
using TutorialControls::Detach;
using TutorialControls::Overlay;
using TutorialControls::RectOf;
}  // namespace

void MissionsTutorial::DescribeReferences(Engine::References& refs) {
  refs.Required("_dailyButton", _dailyButton);
  refs.Required("_segmentedView", _segmentedView);
  refs.Required("_segmentedRightButton", _segmentedRightButton);
  refs.Required("_missionsScroller", _missionsScroller);
  refs.Required("_timer", _timer);
  refs.Required("_infoParentRectTransform", _infoParentRectTransform);
  refs.Required("_infoPanelTemplate", _infoPanelTemplate);
  refs.Required("_missionsBackButtonHandler", _missionsBackButtonHandler);
  refs.Required("_dailyButtonMaskSprite", _dailyButtonMaskSprite);
  refs.Required("_segmentButtonMaskSprite", _segmentButtonMaskSprite);
  refs.Required("_bindScene", _bindScene);
}

void MissionsTutorial::PreCheckConditions() {
  DailyChallengeManager::Instance().MissionsTutorialActive = true;
  if (_bindScene) { _bindScene(*this); }
  FindMissionsScreen();
}

void MissionsTutorial::FindMissionsScreen() {
  // Unset references fall back to the missions tab of the scene: its list, countdown and back key.
  DailyMissionPanel* panel = DailyMissionPanel::MainPanel();
  if (panel == nullptr) { return; }
  if (_missionsScroller == nullptr) { _missionsScroller = panel->_scroller; }
  if (_timer == nullptr) {
    if (auto* countdown = panel->GetGameObject()->GetComponentInChildren<DailyMissionCountdown>(true)) {
      if (countdown->_timer != nullptr) { _timer = countdown->_timer->GetComponent<Engine::RectTransform>(); }
    }
  }
  if (_missionsBackButtonHandler == nullptr) {
    _missionsBackButtonHandler = panel->GetGameObject()->GetComponent<BackButtonHandler>();
  }
}

void MissionsTutorial::OnTutorialCompleted() {
  TutorialBase::OnTutorialCompleted();
  DailyChallengeManager::Instance().MissionsTutorialActive = false;
}

std::vector<std::shared_ptr<TutorialStep>> MissionsTutorial::BuildTutorial() {
  _dailyStep = TutorialStep::Make(
      "Daily Button Step", [this] { SetUpDailyButton(); }, [this] { TearDownDailyButton(); });
  _segmentedStep = TutorialStep::Make(
      "Segmented View Missions Selection Step", [this] { SetUpSegmented(); }, [this] { TearDownSegmented(); });
  _collectStep = TutorialStep::Make(
      "Collect Reward Step", [this] { SetUpCollect(); }, [this] { TearDownCollect(); });
  _timerStep = TutorialStep::Make(
      "Timer Step", [this] { SetUpTimer(); }, [this] { TearDownTimer(); });
  _timerStep->TapToContinueEnabled = true;
  return {_dailyStep, _segmentedStep, _collectStep, _timerStep};
}

void MissionsTutorial::SetUpDailyButton() {
  _dailyButtonRect = RectOf(_dailyButton);
  TutorialControls::CompleteOnTap(_dailyButton, _dailyListener, _dailyStep, [] {
    // The first-time missions popup kept its turn in the queue until now.
    if (SolitaireTaskQueue* queue = SolitaireTaskQueue::MainTaskQueue()) { queue->CompleteActiveAction(); }
  });
  Overlay().SetTintColor({0, 0, 0, 0.9f});
  Overlay().AddUnMask(_dailyButtonRect, _dailyButtonMaskSprite, Image::Type::Sliced, Engine::Vector2{1.55f, 1.75f},
                      Engine::Vector2{0, -7});
  Overlay().ShowPointer(_dailyButtonRect, 215, 35);
}

void MissionsTutorial::TearDownDailyButton() {
  Overlay().RemoveUnMask(_dailyButtonRect);
  Overlay().HidePointer(_dailyButtonRect);
}

void MissionsTutorial::SetUpSegmented() {
  if (_missionsBackButtonHandler != nullptr) { _missionsBackButtonHandler->Register(this); }
  // A missions screen of its own has no tab to switch to: the list already shows.
  if (_segmentedRightButton == nullptr) {
    std::shared_ptr<TutorialStep> step = _segmentedStep;
    step->Complete();
    return;
  }
  _segmentedLabelRect = TutorialControls::HighlightTab(_segmentedRightButton, _segmentButtonMaskSprite);
  TutorialControls::CompleteOnTap(_segmentedRightButton, _segmentedListener, _segmentedStep);
  TutorialInfoBox::MoveAnchor(_infoParentRectTransform, _segmentedView, InfoDistance);
  TutorialInfoBox::Show(_infoPanelTemplate, _infoParentRectTransform, SegmentedTerm);
}

void MissionsTutorial::TearDownSegmented() {
  TutorialControls::RemoveTabHighlight(_segmentedRightButton, _segmentedLabelRect);
  TutorialInfoBox::Hide(_infoParentRectTransform);
}

void MissionsTutorial::SetUpCollect() {
  _rowRect = nullptr;
  _targetRectTransform = nullptr;
  _collectButton = nullptr;
  DailyMissionCoordinator* coordinator = DailyMissionCoordinator::MainCoordinator();
  if (coordinator != nullptr && coordinator->IsFirstRewardCollected()) {
    _alreadyCollected = true;
    _collectStep->Complete();
    return;
  }
  if (_missionsScroller != nullptr) { _missionsScroller->ReloadData(0); }
  Engine::UI::ListRowView* row =
      _missionsScroller != nullptr ? _missionsScroller->GetCellViewAtDataIndex(CollectRow) : nullptr;
  // Fewer than two missions leave nothing to highlight: the step passes like a collected one.
  if (row == nullptr) {
    _collectStep->Complete();
    return;
  }
  SolitaireMessenger::Broadcast<>(Events::DailyMissionTutorialCollectStepActivated);
  _rowRect = RectOf(row);
  if (auto* marker = row->GetComponentInChildren<TutorialTarget>()) {
    _targetRectTransform = RectOf(marker);
    _collectButton = marker->GetGameObject()->GetComponent<Engine::UI::Button>();
  } else if (auto* cell = dynamic_cast<DailyMissionCell*>(row)) {
    _collectButton = cell->_collectButton;
    _targetRectTransform = RectOf(_collectButton);
  }
  Overlay().AddUnMask(_rowRect, _dailyButtonMaskSprite, Image::Type::Sliced, Engine::Vector2{0.97f, 0.97f});
  Overlay().ShowPointer(_targetRectTransform, -30, 0);
  if (_collectButton != nullptr) {
    _collectListener = _collectButton->OnClick().AddListener([this] {
      _animationListener.Add(Events::DailyMissionCellAnimationFinished,
                             Callback<>(this, &MissionsTutorial::OnCellAnimationFinished));
      Overlay().HideIndicator(_targetRectTransform);
      Detach(_collectButton, _collectListener);
    });
  }
  TutorialInfoBox::MoveAnchor(_infoParentRectTransform, _rowRect, InfoDistance);
  TutorialInfoBox::Show(_infoPanelTemplate, _infoParentRectTransform, CollectTerm);
}

void MissionsTutorial::OnCellAnimationFinished() {
  _animationListener.RemoveAll();
  std::shared_ptr<TutorialStep> step = _collectStep;
  step->Complete();
}

void MissionsTutorial::TearDownCollect() {
  _animationListener.RemoveAll();
  Detach(_collectButton, _collectListener);
  if (_rowRect == nullptr) { return; }
  // The row may have been rebuilt by a reload after the animation: both the highlighted view and the
  // one now showing the row lose their cut-out.
  Overlay().RemoveUnMask(_rowRect);
  if (_missionsScroller != nullptr) {
    if (Engine::UI::ListRowView* row = _missionsScroller->GetCellViewAtDataIndex(CollectRow)) {
      Overlay().RemoveUnMask(RectOf(row));
    }
  }
  Overlay().HidePointer(_targetRectTransform);
  TutorialInfoBox::Hide(_infoParentRectTransform);
  _rowRect = nullptr;
  SolitaireMessenger::Broadcast<>(Events::DailyMissionTutorialCollectStepDeactivated);
}

void MissionsTutorial::SetUpTimer() {
  // Without a countdown to cut out the overlay would hide, and its tap-to-continue with it.
  if (_timer == nullptr) { Overlay().MaskInteraction(); }
  Overlay().AddUnMask(_timer, _dailyButtonMaskSprite, Image::Type::Sliced, Engine::Vector2{1.1f, 1.1f},
                      Engine::Vector2{0, 0});
  Overlay().ShowPointer(_timer, -30, 85);
  TutorialInfoBox::MoveAnchor(_infoParentRectTransform, _timer, TimerInfoDistance);
  TutorialInfoBox::Show(_infoPanelTemplate, _infoParentRectTransform, TimerTerm);
}

void MissionsTutorial::TearDownTimer() {
  if (_timer == nullptr) { Overlay().UnMaskInteraction(); }
  if (_missionsBackButtonHandler != nullptr) { _missionsBackButtonHandler->Unregister(this); }
  Overlay().RemoveUnMask(_timer);
  Overlay().HidePointer(_timer);
  TutorialInfoBox::Hide(_infoParentRectTransform);
}
