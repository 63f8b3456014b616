#pragma once

// The daily-missions tutorial: the player opens the daily-challenge screen from the game screen,
// switches to its missions tab, collects the reward of the second mission (skipped when it was
// already collected) and is shown the missions countdown. While it runs the daily challenge keeps
// its own first-time popups back, and the back key does nothing from the missions tab on.

#include "core/board/BusListeners.h"
#include "engine/render/Sprite.h"
#include "shell/tutorials/TutorialBase.h"

#include <functional>

namespace Engine {
class GameObject;
class RectTransform;
namespace UI {
class Button;
class RecyclingListView;
}  // namespace UI
}  // namespace Engine
class BackButtonHandler;

class MissionsTutorial : public TutorialBase {
 public:
  static constexpr const char* SegmentedTerm = "DailyMissionTutorial_Segmented";
  static constexpr const char* CollectTerm = "DailyMissionTutorial_Collect";
  static constexpr const char* TimerTerm = "DailyMissionTutorial_Timer";

  // Scene data.
  Engine::UI::Button* _dailyButton = nullptr;
  // The daily-challenge screen's tab switch, and its right (missions) button.
  Engine::RectTransform* _segmentedView = nullptr;
  Engine::UI::Button* _segmentedRightButton = nullptr;
  Engine::UI::RecyclingListView* _missionsScroller = nullptr;
  Engine::RectTransform* _timer = nullptr;
  Engine::RectTransform* _infoParentRectTransform = nullptr;
  Engine::GameObject* _infoPanelTemplate = nullptr;
  BackButtonHandler* _missionsBackButtonHandler = nullptr;
  Engine::Render::SpritePtr _dailyButtonMaskSprite;
  Engine::Render::SpritePtr _segmentButtonMaskSprite;
  // Runs at every start before anything else, for scenes whose screens are found only then.
  std::function<void(MissionsTutorial&)> _bindScene;

  TutorialType Type() const override { return TutorialType::Missions; }
  std::string Name() const override { return "Missions"; }
  void DescribeReferences(Engine::References& refs) override;
  void PreCheckConditions() override;
  std::vector<std::shared_ptr<TutorialStep>> BuildTutorial() override;
  void OnTutorialCompleted() override;

 private:
  static constexpr float InfoDistance = -150.0f;
  static constexpr float TimerInfoDistance = -180.0f;
  // The mission whose reward the player collects: the second in the list.
  static constexpr int CollectRow = 1;

  void FindMissionsScreen();
  void SetUpDailyButton();
  void SetUpSegmented();
  void SetUpCollect();
  void SetUpTimer();
  void TearDownDailyButton();
  void TearDownSegmented();
  void TearDownCollect();
  void TearDownTimer();
  void OnCellAnimationFinished();

  Engine::RectTransform* _targetRectTransform = nullptr;
  bool _alreadyCollected = false;

  std::shared_ptr<TutorialStep> _dailyStep, _segmentedStep, _collectStep, _timerStep;
  Engine::RectTransform* _dailyButtonRect = nullptr;
  Engine::RectTransform* _segmentedLabelRect = nullptr;
  Engine::RectTransform* _rowRect = nullptr;
  Engine::UI::Button* _collectButton = nullptr;
  int _dailyListener = 0;
  int _segmentedListener = 0;
  int _collectListener = 0;
  BusListeners _animationListener;
};
