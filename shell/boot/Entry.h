#pragma once

#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"
#include "engine/runtime/Routine.h"

class SplashScreen;

// The boot scene's entry: shows the splash and loads the game scene behind it. The game scene is
// activated once its load is practically done (progress above 0.89) and the splash has been up for
// its minimum time, whichever comes later; the timer counts only on frames that wait.
class Entry : public Engine::Component {
 public:
  static constexpr const char* ScenePath = "Scenes/Solitaire";
  static constexpr float ActivationProgress = 0.89f;

  // Scene data.
  Engine::Handle<SplashScreen> _splashScreen;

  Entry() = default;
  Entry(const Entry& other)
      : Engine::Component(other), _splashScreen(other._splashScreen), _splashScreenTimer(other._splashScreenTimer) {}

  void DescribeReferences(Engine::References& refs) override;
  void Start() override;

  // Whether the boot scene waits another frame.
  static bool KeepsWaiting(float progress, float timer) { return progress <= ActivationProgress || timer > 0.0f; }

 private:
  Engine::Routine LoadSceneAsync();
  float _splashScreenTimer = 1.0f;
};
