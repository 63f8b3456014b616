#pragma once

// What a platform backend (the SDL window, the harness) hands the host between frames. Positions are screen
// pixels with the origin at the bottom left. Events queue up and are taken in at the start of the next frame.

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

#include <string>

namespace Engine {

struct PlatformEvent {
  enum class Type { PointerDown, PointerMove, PointerUp, PointerCancel, KeyDown, KeyUp, Text };
  Type type = Type::PointerDown;
  int pointerId = 0;
  Vector2 position{};
  KeyCode key = KeyCode::None;
  std::string text;

  static PlatformEvent Pointer(Type type, int id, Vector2 position) {
    PlatformEvent e;
    e.type = type;
    e.pointerId = id;
    e.position = position;
    return e;
  }
  static PlatformEvent Key(Type type, KeyCode key) {
    PlatformEvent e;
    e.type = type;
    e.key = key;
    return e;
  }
  static PlatformEvent Typed(std::string text) {
    PlatformEvent e;
    e.type = Type::Text;
    e.text = std::move(text);
    return e;
  }
};

}  // namespace Engine
