#pragma once

#include "core/game/GameShadowBoard.h"

// What the game engine needs of the board that owns it: the snapshot it saves and the flag that a
// change waits to be saved.
class IGameBoard {
 public:
  virtual ~IGameBoard() = default;
  virtual GameShadowBoard CreateGameShadowBoard() = 0;
  virtual void FlagSaveRequired() = 0;
};
