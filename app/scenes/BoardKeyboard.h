#pragma once

#include "engine/runtime/Component.h"

// Keyboard shortcuts of the desktop for the game actions the toolbar offers: U or Backspace
// undoes, N starts a new game, R replays, A completes automatically, D toggles draw three. They
// take the same routes as the toolbar's buttons.
class BoardKeyboard : public Engine::Component {
 public:
  void Update() override;
};
