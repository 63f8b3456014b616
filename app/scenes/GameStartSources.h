#pragma once

#include "core/board/BusListeners.h"
#include "engine/runtime/Component.h"

// Passes the declining turns of the between-games task sources whose screens are not part of the
// game scene yet (the exclusive offer), so that a game start requested by the
// board completes its cycle. Each such source passes one empty task per game start.
class GameStartSources : public Engine::Component {
 public:
  static constexpr int MissingSourceCount = 0;

  GameStartSources() = default;
  GameStartSources(const GameStartSources&) : Engine::Component() {}
  void Awake() override;
  void OnDestroy() override;

 private:
  void PassDeclines();
  BusListeners _listeners;
};
