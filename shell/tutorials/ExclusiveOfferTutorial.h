#pragma once

// The exclusive-offer tutorial on the settings screen: the player swipes through the offers, then
// minimizes and maximizes the panel with its resize button. The back key and the screen's
// swipe-to-close do nothing meanwhile; the screen's back button stays off for the whole tutorial.
// It stores that it was shown as soon as it builds its steps.

#include "engine/math/Vector2.h"
#include "shell/tutorials/TutorialBase.h"

#include <map>

namespace Engine {
class GameObject;
class RectTransform;
namespace UI {
class Button;
}
}  // namespace Engine
class BackButtonHandler;
class IExclusiveOfferTutorialPanel;
class TKLSwipeDetector;

class ExclusiveOfferTutorial : public TutorialBase {
 public:
  // Scene data.
  BackButtonHandler* _settingsBackButtonHandler = nullptr;
  TKLSwipeDetector* _settingsSwipeDetector = nullptr;
  IExclusiveOfferTutorialPanel* _panel = nullptr;
  Engine::UI::Button* _backButton = nullptr;
  Engine::UI::Button* _resizeButton = nullptr;
  Engine::RectTransform* _infoParentRectTransform = nullptr;
  Engine::RectTransform* _infoMaximizeRectTransform = nullptr;
  Engine::GameObject* _infoPanelTemplate = nullptr;

  TutorialType Type() const override { return TutorialType::ExclusiveOffer; }
  std::string Name() const override { return "Exclusive Offer"; }
  void DescribeReferences(Engine::References& refs) override;
  void PreCheckConditions() override;
  std::vector<std::shared_ptr<TutorialStep>> BuildTutorial() override;

 private:
  static constexpr const char* SwipeTerm = "ExclusiveOfferTutorial_Swipe";
  static constexpr const char* MinimizeTerm = "ExclusiveOfferTutorial_Minimize";
  static constexpr float SwipeThreshold = 0.5f;
  static constexpr Engine::Vector2 SwipeOffset{25, -415};
  // Overlay units between the explanation box and the panel when the box has to step aside.
  static constexpr float InfoMargin = 24.0f;

  void SetUpSwipe();
  void OnScrolled(Engine::Vector2 position);
  void SetUpResize(bool maximize);
  void OnResizeTapped(bool maximize);
  void OnResized(bool maximize);
  void SetInteractable(Engine::UI::Button* button, bool on);
  // Shows the explanation box at the anchor's place of the scene, or clear of the panel where the
  // screen's shape puts that place over it (a wide window).
  void ShowInfo(Engine::RectTransform* anchor, const char* term);

  std::shared_ptr<TutorialStep> _swipeStep, _minimizeStep, _maximizeStep;
  Engine::Vector2 _startPosition{};
  int _scrollListener = 0;
  int _resizeTapListener = 0;
  int _resizeListener = 0;
  std::map<Engine::RectTransform*, Engine::Vector2> _infoHomes;
};
