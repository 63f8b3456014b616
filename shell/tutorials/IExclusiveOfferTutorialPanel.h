#pragma once

// What the exclusive-offer tutorial needs of the settings screen's exclusive-offer panel: its
// rectangle, its offer list, its size switch and its tutorial mode. The panel implements it.

#include "engine/ui/UIEvent.h"

namespace Engine {
class RectTransform;
namespace UI {
class ScrollRect;
}
}  // namespace Engine

class IExclusiveOfferTutorialPanel {
 public:
  virtual ~IExclusiveOfferTutorialPanel() = default;

  virtual Engine::RectTransform* PanelRectTransform() = 0;
  // The offer list's scroll area; none while the panel shows no list.
  virtual Engine::UI::ScrollRect* ListScrollRect() = 0;
  // Shows the first offer at once, without animation.
  virtual void JumpToFirstOffer() = 0;
  virtual bool IsMinimized() const = 0;
  // Maximized (true) or minimized, optionally without the animation.
  virtual void ForceSetPanelSize(bool maximized, bool skipAnimation) = 0;
  // Raised when a resize animation ends, with whether the panel is now minimized.
  virtual Engine::UI::UIEvent<bool>& OnResize() = 0;
  // While on, the panel counts no swipes, reports no size toggles and resizes at its tutorial speed.
  virtual void SetTutorialMode(bool on) = 0;
};
