#pragma once

#include "core/board/BusListeners.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/UIEvent.h"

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
  void OnDestroy() override;

  // Raised once at start and then every second of game time.
  Engine::UI::UIEvent<> ClockUpdate;

 private:
  static Engine::Handle<ExclusiveOfferCoordinator>& Cached();
  void OnGameStart();
  void ShowPopup();
  Engine::Routine Clock();

  BusListeners _listeners;
};
