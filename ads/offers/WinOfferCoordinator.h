#pragma once

#include "core/board/BusListeners.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"

class WinOfferCanvas;

// The win offer's place in the game scene, on the object tagged "MainBoard": starts the manager
// before the first game ends and opens the win offer screens on "WinOfferShow". Without the
// screens in the scene the end flow goes on at once, so a win never strands the player.
class WinOfferCoordinator : public Engine::Component {
 public:
  static constexpr const char* Tag = "MainBoard";

  static WinOfferCoordinator* MainCoordinator();

  WinOfferCoordinator() = default;
  WinOfferCoordinator(const WinOfferCoordinator& other) : Engine::Component(other), canvas(other.canvas) {}

  void DescribeReferences(Engine::References& refs) override;
  void Awake() override;
  void OnDestroy() override;

  void OnShow(bool isDailyChallenge);
  // What follows the win offer's screens: the daily challenge's popup after a daily-challenge
  // game, else the end screen.
  static void ContinueEndFlow();

  // Scene data.
  Engine::Handle<WinOfferCanvas> canvas;

 private:
  static Engine::Handle<WinOfferCoordinator>& Cached();
  BusListeners _listeners;
  // The screens were opened for a daily-challenge game: they close toward its popup.
  bool IsDailyChallengeGame = false;
};
