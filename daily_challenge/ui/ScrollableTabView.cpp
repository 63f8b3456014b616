#include "daily_challenge/ui/ScrollableTabView.h"

#include "engine/input/PointerEventData.h"
#include "engine/runtime/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

void ScrollableTabPin::SetPinState(bool on) {
  if (filledImage) { filledImage->GetGameObject()->SetActive(on); }
}

void ScrollableTabView::Awake() {
  if (!content) { return; }
  tabCount = content->GetGameObject()->ChildCount();
  contentWidth = content->SizeDelta().x;
  tabWidth = tabCount > 0 ? contentWidth / static_cast<float>(tabCount) : 0.0f;
}

void ScrollableTabView::OnBeginDrag(Engine::PointerEventData&) {
  if (content) { _dragBeginPosition = content->AnchoredPosition().x; }
}

void ScrollableTabView::OnDrag(Engine::PointerEventData& eventData) {
  _move.Kill();
  if (!content) { return; }
  // The strip follows the finger: screen pixels are canvas units times the canvas's scale.
  float scale = 1.0f;
  for (Engine::GameObject* o = content->GetGameObject(); o != nullptr; o = o->Parent()) {
    if (const auto* canvas = o->GetComponent<Engine::UI::Canvas>(); canvas && canvas->IsRootCanvas()) {
      scale = canvas->ScaleFactor() > 0.0f ? canvas->ScaleFactor() : 1.0f;
      break;
    }
  }
  content->SetAnchoredPosition(content->AnchoredPosition() + Engine::Vector2{eventData.delta.x / scale, 0});
}

int ScrollableTabView::TargetTab(int current, int count, float diff) {
  int target = current;
  if (std::fabs(diff) > MinRequiredMoveDistance) { target = diff > 0 ? current - 1 : current + 1; }
  return std::clamp(target, 0, std::max(count - 1, 0));
}

void ScrollableTabView::OnEndDrag(Engine::PointerEventData&) {
  if (!content) { return; }
  MoveToTab(TargetTab(currentTab, tabCount, content->AnchoredPosition().x - _dragBeginPosition), true);
}

void ScrollableTabView::MoveToTab(int tabNumber, bool useAnimation) {
  _move.Kill();
  if (!content) { return; }
  const Engine::Vector2 position{-tabWidth * static_cast<float>(tabNumber), 0};
  if (useAnimation) {
    _move = Engine::Tweens::AnchorPos(*content, position, 0.2f).SetLink(this).OnComplete([this, tabNumber] {
      currentTab = tabNumber;
      UpdateTabPins(tabNumber);
    });
  } else {
    content->SetAnchoredPosition(position);
    currentTab = tabNumber;
    UpdateTabPins(tabNumber);
  }
}

void ScrollableTabView::UpdateTabPins(int tabNumber) {
  for (ScrollableTabPin* pin : pins) {
    if (pin) { pin->SetPinState(false); }
  }
  if (tabNumber >= 0 && tabNumber < static_cast<int>(pins.size()) && pins[static_cast<std::size_t>(tabNumber)]) {
    pins[static_cast<std::size_t>(tabNumber)]->SetPinState(true);
  }
}
