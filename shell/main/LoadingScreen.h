#pragma once

#include "core/board/BusListeners.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"

namespace Engine::UI {
class Image;
}

enum class LoadingScreenTheme { Red = 0, TranslucentBlack = 1 };

// The full-screen cover on the object tagged "MainLoadingScreen": shown while the game scene starts
// and while a deck or table background paid by a video loads. It lifts once both have been applied,
// or at once when a video fails or closes without reward, and reports "LoadingScreenActivated" and
// "LoadingScreenHidden" to the start-up analytics.
class LoadingScreen : public Engine::Component {
 public:
  static constexpr const char* Tag = "MainLoadingScreen";

  // Scene data.
  Engine::Handle<Engine::UI::Image> _background;

  LoadingScreen() = default;
  LoadingScreen(const LoadingScreen& other) : Engine::Component(other), _background(other._background) {}

  static LoadingScreen* MainLoadingScreen();

  void DescribeReferences(Engine::References& refs) override;
  void Awake() override;
  void OnDestroy() override;

  void ActivateLoadingScreen(LoadingScreenTheme theme, bool waitForDeck, bool waitForBackground);
  void CheckOperations();
  // Takes the cover away without waiting for what it was shown for (a flow that could not start).
  void Hide();
  bool IsShown() const;

 private:
  void OnDeckApplied();
  void OnBackgroundApplied();
  void OnVideoEnded();

  bool _decksLoaded = false;
  bool _backgroundLoaded = false;
  BusListeners _listeners;
};
