#pragma once

// The focused text input. The UI's input field sets itself as the focus (InputSystem::SetTextFocus) and
// receives typed text (keyboard text entry, the harness's `text "..."`) and editing keys.

#include "engine/input/KeyCode.h"

#include <string_view>

namespace Engine {

class ITextInputTarget {
 public:
  virtual ~ITextInputTarget() = default;
  virtual void OnTextInput(std::string_view utf8) = 0;
  virtual void OnTextKey(KeyCode /*key*/) {}
};

}  // namespace Engine
