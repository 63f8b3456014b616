#pragma once

// The input poll of the current Application (see InputSystem). The back key is Escape.

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

#include <string>

namespace Engine {

class Input {
 public:
  static int TouchCount();
  static Touch GetTouch(int index);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vector2 MousePosition();
  static bool TouchBeganThisFrame();
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool AnyKeyDown();
  static bool BackKeyPressed() { return GetKeyDown(KeyCode::Escape); }
  static std::string InputString();
  static bool MultiTouchEnabled();
  static void SetMultiTouchEnabled(bool on);
};

}  // namespace Engine
