#include "core/board/BusListeners.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/bus/SolitaireTaskQueue.h"

#include "tests/app/RunningGame.h"

#include <gtest/gtest.h>

namespace {

class GameStartCycleTest : public RunningGameTest {
 protected:
  const char* FolderPrefix() const override { return "game-start-cycle-test"; }
  void TearDown() override {
    _listeners.RemoveAll();
    RunningGameTest::TearDown();
  }
  void CountActivations() {
    _listeners.Add(SolitaireMessengerEvents::TaskQueueActivated, Callback<>(this, [this] { ++_activations; }));
  }
  BusListeners _listeners;
  int _activations = 0;
};

// Every task source of the game scene passes exactly one turn per game start, so each new game closes
// one cycle of the queue and leaves no pass over for the next: a source missing from the scene would
// leave the new deal waiting, one too many would start the next cycle early.
TEST_F(GameStartCycleTest, EachNewGameOfTheRunningGameClosesExactlyOneCycleOfTheTaskQueue) {
  Launch();
  SolitaireTaskQueue* queue = SolitaireTaskQueue::MainTaskQueue();
  ASSERT_NE(queue, nullptr);
  CountActivations();
  for (int game = 1; game <= 3; ++game) {
    SCOPED_TRACE(game);
    Play("key n\nwait 2\nuntil idle 30\n");
    EXPECT_EQ(_activations, game);
    EXPECT_EQ(queue->PassedTaskCount(), 0);
  }
}

}  // namespace
