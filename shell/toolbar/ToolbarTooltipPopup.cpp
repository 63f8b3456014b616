#include "shell/toolbar/ToolbarTooltipPopup.h"

#include <utility>

void ToolbarTooltipPopup::ShowPopup(ToolbarTooltipPopupType type, ToolbarTooltipPopupContent content, bool forButton,
                                    bool autoClose, std::function<void()> callback,
                                    std::function<void()> buttonAction) {
  _shown = Request{type, content, forButton, autoClose};
  _callback = std::move(callback);
  _buttonAction = std::move(buttonAction);
}
