#pragma once

#include "engine/runtime/Component.h"
#include "engine/runtime/Routine.h"

#include <string>

// The boot scene's entry: loads the game scene in the background and activates it once loaded.
class BootEntry : public Engine::Component {
 public:
  explicit BootEntry(std::string gameScene = {}) : _gameScene(std::move(gameScene)) {}
  void Start() override;

 private:
  Engine::Routine LoadGame();
  std::string _gameScene;
};
