#pragma once

// Boot-scene component: loads the game scene with activation held back, and lets it in once the load is
// nearly done and the splash time has run out.

#include "engine/runtime/Component.h"

#include <string>

class DemoEntry : public Engine::Component {
public:
    explicit DemoEntry(std::string gameScene) : _gameScene(std::move(gameScene)) {}
    void Start() override;

private:
    Engine::Routine LoadGame();
    std::string _gameScene;
    float _splashSeconds = 1.0f;
};
