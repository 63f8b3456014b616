/*
 * Installs three functions in the shared `AidsOutlets` when the scene wakes and clears them when
 * this component is destroyed. Each function turns the outlet's own enums into those of the popup
 * it shows, so the aids need not know the popup classes. A popup handle that is empty at the time
 * of the call turns the request into nothing, or, for easy-to-win, into a completed task.
 */
#include "shell/toolbar/ToolbarPopupOutlets.h"

#include "core/aids/AidsOutlets.h"
#include "core/bus/SolitaireTaskQueue.h"
#include "engine/runtime/References.h"
#include "shell/toolbar/ToolbarActionPopup.h"
#include "shell/toolbar/ToolbarTooltipPopup.h"
#include "shell/win/EasyToWinPopup.h"

namespace {

ToolbarTooltipPopupType TypeOf(AidsOutlets::TooltipType type) {
  switch (type) {
    case AidsOutlets::TooltipType::AdLimit:
      return ToolbarTooltipPopupType::AdLimit;
    case AidsOutlets::TooltipType::NotExist:
      return ToolbarTooltipPopupType::NotExist;
    case AidsOutlets::TooltipType::Offline:
      return ToolbarTooltipPopupType::Offline;
    case AidsOutlets::TooltipType::NoFill:
      return ToolbarTooltipPopupType::NoFill;
    case AidsOutlets::TooltipType::CcpaNotAllowed:
      return ToolbarTooltipPopupType::CcpaNotAllowed;
  }
  // Reached only by a value outside the cases above.
  return ToolbarTooltipPopupType::NotExist;
}

ToolbarTooltipPopupContent ContentOf(AidsOutlets::TooltipContent content) {
  switch (content) {
    case AidsOutlets::TooltipContent::Hint:
      return ToolbarTooltipPopupContent::Hint;
    case AidsOutlets::TooltipContent::Shuffle:
      return ToolbarTooltipPopupContent::Shuffle;
    case AidsOutlets::TooltipContent::EasyToWin:
      return ToolbarTooltipPopupContent::EasyToWin;
  }
  return ToolbarTooltipPopupContent::Hint;
}

}  // namespace

void ToolbarPopupOutlets::DescribeReferences(Engine::References& refs) {
  refs.Required("_tooltip", _tooltip);
  refs.Required("_easyToWinPopup", _easyToWinPopup);
  refs.Required("_actionPopup", _actionPopup);
}

void ToolbarPopupOutlets::Awake() {
  AidsOutlets& outlets = AidsOutlets::Current();
  // The functions capture copies of the handles instead of `this`, so a call never reads this
  // component's members.
  Engine::Handle<ToolbarTooltipPopup> tooltip = _tooltip;
  Engine::Handle<EasyToWinPopup> popup = _easyToWinPopup;
  outlets.showTooltip = [tooltip](AidsOutlets::TooltipType type, AidsOutlets::TooltipContent content, bool forButton) {
    // Bubbles asked for through the outlet close by themselves and bring neither a close callback
    // nor a button action.
    if (tooltip) { tooltip->ShowPopup(TypeOf(type), ContentOf(content), forButton, true, nullptr, nullptr); }
  };
  Engine::Handle<ToolbarActionPopup> action = _actionPopup;
  outlets.showActionPopup = [action](AidsOutlets::ActionPopupContent content) {
    if (action) {
      // Whatever is not `Shuffle` is shown as the hint offer.
      action->ShowPopup(content == AidsOutlets::ActionPopupContent::Shuffle ? ToolbarActionPopupContent::Shuffle
                                                                            : ToolbarActionPopupContent::Hint);
    }
  };
  outlets.showEasyToWinPopup = [popup] {
    if (popup) {
      popup->ShowPopup();
    } else if (SolitaireTaskQueue* queue = SolitaireTaskQueue::MainTaskQueue()) {
      queue->TaskCompleted(SolitaireTaskType::EasyToWin);
    }
  };
}

void ToolbarPopupOutlets::OnDestroy() {
  // The outlets outlive the scene's popups, so functions left in place would keep pointing at
  // them.
  AidsOutlets& outlets = AidsOutlets::Current();
  outlets.showTooltip = nullptr;
  outlets.showActionPopup = nullptr;
  outlets.showEasyToWinPopup = nullptr;
}
