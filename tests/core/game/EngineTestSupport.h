#pragma once

#include "core/bus/SolitaireStopwatch.h"
#include "core/game/IGameBoard.h"
#include "engine/runtime/Application.h"

#include <gtest/gtest.h>

// The board side of the engine: a snapshot the test sets and a count of save requests.
class FakeBoard final : public IGameBoard {
 public:
  GameShadowBoard CreateGameShadowBoard() override { return snapshot; }
  void FlagSaveRequired() override { ++saveRequests; }

  GameShadowBoard snapshot;
  int saveRequests = 0;
};

// A board as dealt from a deck: tableau t takes the next t + 1 cards (the last face up), the stock
// the remaining 24.
GameShadowBoard DealtSnapshot(const std::vector<int>& deck);

// Fresh in-memory preferences, settings read from them, the aids off, a bus without the
// listeners of earlier tests.
class EngineFixture : public ::testing::Test {
 protected:
  EngineFixture();
  ~EngineFixture() override;

  Engine::Application _app;
  SolitaireStopwatch _stopwatch;
  FakeBoard _board;
};
