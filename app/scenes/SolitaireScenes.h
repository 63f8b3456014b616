#pragma once

// The boot scene and the game scene with the board: camera, holders, stock, waste, the card
// template and the objects the board reaches by tag.
class SolitaireScenes {
 public:
  static void Register(const char* bootScene, const char* gameScene);
};
