#pragma once

#include <string>

// Builds the boot scene: the splash over the whole screen and the entry that loads the game scene.
class BootSceneBuilder {
 public:
  static void Build(const std::string& gameScene);
};
