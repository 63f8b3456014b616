#pragma once

#include "engine/input/PointerEventHandlers.h"
#include "engine/runtime/Component.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace Engine {
class RectTransform;
}
namespace Engine::UI {
class Image;
}

// The filled mark of one page of a ScrollableTabView.
class ScrollableTabPin : public Engine::Component {
 public:
  void DescribeReferences(Engine::References& refs) override;
  Engine::UI::Image* filledImage = nullptr;

  void SetPinState(bool on);
};

// A strip of pages side by side that a swipe moves by one page; a swipe of 25 units or less snaps
// back to the page in view.
class ScrollableTabView : public Engine::Component,
                          public Engine::IBeginDragHandler,
                          public Engine::IDragHandler,
                          public Engine::IEndDragHandler {
 public:
  static constexpr float MinRequiredMoveDistance = 25.0f;

  // Scene references: the pages' container and one pin per page.
  Engine::RectTransform* content = nullptr;
  std::vector<ScrollableTabPin*> pins;

  void DescribeReferences(Engine::References& refs) override;
  void Awake() override;
  void OnBeginDrag(Engine::PointerEventData& eventData) override;
  void OnDrag(Engine::PointerEventData& eventData) override;
  void OnEndDrag(Engine::PointerEventData& eventData) override;
  void MoveToTab(int tabNumber, bool useAnimation);
  void UpdateTabPins(int tabNumber);
  bool IsSwiped() const { return currentTab != 0; }
  // The page an ended drag settles on.
  static int TargetTab(int currentTab, int tabCount, float diff);

  float contentWidth = 0.0f;
  float tabWidth = 0.0f;
  int tabCount = 0;

 private:
  Engine::Tween _move;
  float _dragBeginPosition = 0.0f;
  int currentTab = 0;
};
