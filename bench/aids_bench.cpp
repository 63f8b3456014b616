// The hint search on 10,000 boards reached by play: each board is a random deal followed by a random
// number of random moves (stock taps and taps on face-up cards, as a player makes them), so every
// position is one the game can show. Only the search itself is timed; the goal is at most 100 us per
// search. The median and the worst search are reported as counters.

#include "core/aids/HintCoordinator.h"
#include "core/board/Board.h"
#include "core/board/Foundation.h"
#include "core/board/Stock.h"
#include "core/board/Tableau.h"
#include "core/board/Talon.h"
#include "core/cards/Card.h"
#include "engine/random/Random.h"
#include "tests/core/aids/AidsTestSupport.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

void PlayRandomMoves(AidsTest::AidsBoard& scene, int moves) {
  Board* board = scene.board;
  for (int m = 0; m < moves; ++m) {
    std::vector<Card*> open;
    for (Tableau* t : scene.tableaus) {
      for (Card* c = t->GetFirstOpenCard(); c; c = c->followingCard) {
        // As the card's own input does: no tap reaches a card that moves or wiggles.
        if (!c->IsMoving() && !c->IsWiggleAnimationActive()) { open.push_back(c); }
      }
    }
    Card* w = board->talon->GetLastDrawnCard();
    if (w && !w->IsMoving() && !w->IsWiggleAnimationActive()) { open.push_back(w); }
    int pick = Engine::Random::Range(0, static_cast<int>(open.size()) + 2);
    if (pick >= static_cast<int>(open.size())) {
      board->stock->AutoTapForShuffle();
    } else {
      board->CardClicked(open[static_cast<std::size_t>(pick)]);
    }
    scene.app.StepFrames(3);
  }
}

void HintSearchOnReachableBoards(benchmark::State& state) {
  Engine::Random::InitState(20261229u);
  AidsTest::AidsBoard scene;
  AidsTest::Layout layout;
  layout.open[0] = {1};
  scene.Build(layout);
  std::vector<double> micros;
  micros.reserve(10000);
  std::size_t hintsFound = 0;
  for (auto _ : state) {
    scene.board->NewGame();
    scene.app.StepFrames(2);
    PlayRandomMoves(scene, Engine::Random::Range(0, 120));
    auto start = std::chrono::steady_clock::now();
    std::vector<Hint> single = scene.hints->GetSingleMoveHints();
    std::vector<Hint> dbl = scene.hints->GetDoubleMoveHints();
    bool recycle = scene.hints->IsRecycleHintAvailable();
    auto end = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(recycle);
    hintsFound += single.size() + dbl.size();
    double seconds = std::chrono::duration<double>(end - start).count();
    micros.push_back(seconds * 1e6);
    state.SetIterationTime(seconds);
  }
  std::sort(micros.begin(), micros.end());
  if (!micros.empty()) {
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["worst_us"] = micros.back();
    state.counters["hints_per_board"] = static_cast<double>(hintsFound) / static_cast<double>(micros.size());
  }
}

BENCHMARK(HintSearchOnReachableBoards)->Iterations(10000)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
