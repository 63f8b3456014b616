#pragma once

#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"

class EasyToWinPopup;
class ToolbarActionPopup;
class ToolbarTooltipPopup;

// Connects the player aids' popup outlets to the scene's tooltip bubble, action popup and easy-to-win popup while
// the scene lives. Without a popup to show, the easy-to-win task completes at once, so the
// between-games queue never waits on a screen that is not there.
class ToolbarPopupOutlets : public Engine::Component {
 public:
  // Scene data.
  Engine::Handle<ToolbarTooltipPopup> _tooltip;
  Engine::Handle<EasyToWinPopup> _easyToWinPopup;
  Engine::Handle<ToolbarActionPopup> _actionPopup;

  ToolbarPopupOutlets() = default;
  ToolbarPopupOutlets(const ToolbarPopupOutlets&) = delete;

  void DescribeReferences(Engine::References& refs) override;
  void Awake() override;
  void OnDestroy() override;
};
