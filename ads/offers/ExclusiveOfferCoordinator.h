#pragma once

#include "core/board/BusListeners.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/UIEvent.h"

#include <functional>
#include <utility>
#include <vector>

// The exclusive offers' place in the game scene, on the object tagged "MainBoard": the
// one-second clock that drives the offers, their popup and the offer wall, and the ExclusiveOffer
// turn of every game start, which shows the popup when the offers allow it.
class ExclusiveOfferCoordinator : public Engine::Component {
 public:
  static constexpr const char* Tag = "MainBoard";

  static ExclusiveOfferCoordinator* MainCoordinator();

  ExclusiveOfferCoordinator() = default;
  ExclusiveOfferCoordinator(const ExclusiveOfferCoordinator& other) : Engine::Component(other) {}

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Raised once at start and then every second of game time. While no countdown on screen shows it and no
  // offer is due to rotate, a window that waits between frames does not wake for its seconds: the next one
  // comes with the next frame that runs for something else.
  Engine::UI::UIEvent<> ClockUpdate;
  // A countdown that reads the clock while `onScreen` answers true (the popup, the offer wall); the id
  // takes it back.
  int AddClockViewer(std::function<bool()> onScreen);
  void RemoveClockViewer(int id);
  bool ClockWatched() const;

 private:
  static Engine::Handle<ExclusiveOfferCoordinator>& Cached();
  void OnGameStart();
  void ShowPopup();
  Engine::Routine Clock();

  BusListeners _listeners;
  std::vector<std::pair<int, std::function<bool()>>> _viewers;
  int _lastViewer = 0;
  double _nextTick = 0.0;  // game time of the clock's next second
};
