#pragma once

// A button that closes the popup it sits in (the nearest PopupDisplayHandler up its parents). It
// binds itself when it wakes, so copies of a popup template close their own copy.

#include "engine/runtime/Component.h"

class ClosePopupButton : public Engine::Component {
 public:
  void Awake() override;
};
