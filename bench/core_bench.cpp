// Card game core: the costs that land on the main thread.
#include "core/bus/SolitaireMessenger.h"
#include "core/cards/RandomDeckCreator.h"
#include "core/game/GameEngine.h"
#include "core/game/IGameBoard.h"
#include "core/log/LoggerConfig.h"
#include "core/log/LoggingSystem.h"
#include "engine/runtime/Application.h"

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct Listener {
  // Sums the values received, which equals the number of calls as long as 1 is broadcast.
  int calls = 0;
  void OnTick(int value) { calls += value; }
};

void BM_BusBroadcastTo20Listeners(benchmark::State& state) {
  SolitaireMessenger::ClearRegistrations();
  // Sized once and never grown: each callback holds the address of its element, which a
  // reallocation would leave dangling.
  std::vector<Listener> listeners(20);
  for (Listener& listener : listeners) {
    SolitaireMessenger::AddListener("BenchTick", Callback(&listener, &Listener::OnTick));
  }
  for (auto _ : state) { SolitaireMessenger::Broadcast<int>("BenchTick", 1); }
  benchmark::DoNotOptimize(listeners.front().calls);
  // Clears the registrations while the listeners they point to still exist.
  SolitaireMessenger::ClearRegistrations();
}
BENCHMARK(BM_BusBroadcastTo20Listeners);

void BM_Deal(benchmark::State& state) {
  std::int64_t seed = 0;
  for (auto _ : state) {
    std::vector<int> deck = RandomDeckCreator::GetShuffledDeck(seed);
    benchmark::DoNotOptimize(deck.data());
    // Keeps the seed within 0 to 399998. The step shares no factor with 399999, so every seed in
    // that range comes up before one repeats; after 395950 comes 403869 - 399999 = 3870.
    seed = (seed + 7919) % 399999;
  }
}
BENCHMARK(BM_Deal);

class DealtBoard final : public IGameBoard {
 public:
  // Column t gets t closed cards and one open card, so the columns take 21 + 7 = 28 cards and a
  // deck of 52 leaves 24 for the stock. The deck must hold at least 28, as the column loops do not
  // check its end.
  explicit DealtBoard(const std::vector<int>& deck) {
    snapshot.foundations.resize(4);
    snapshot.tableaus.resize(7);
    std::size_t next = 0;
    for (std::size_t t = 0; t < 7; ++t) {
      for (std::size_t k = 0; k < t; ++k) { snapshot.tableaus[t].closeCards.push_back(deck[next++]); }
      snapshot.tableaus[t].openCards.push_back(deck[next++]);
    }
    while (next < deck.size()) { snapshot.stock.push_back(deck[next++]); }
  }
  GameShadowBoard CreateGameShadowBoard() override { return snapshot; }
  void FlagSaveRequired() override {}
  GameShadowBoard snapshot;
};

// SaveGame of a game with 300 moves: the snapshot, both JSON documents, six preference writes
// and the save of the preferences (in memory, or to prefs.json on disk with its fsyncs).
void SaveGameOf300Moves(benchmark::State& state, bool onDisk) {
  std::filesystem::path folder;
  if (onDisk) {
    std::string pattern = (std::filesystem::temp_directory_path() / "ruzaruvi-bench-XXXXXX").string();
    // mkdtemp writes the folder's real name over the X characters, so it needs a buffer it can
    // change.
    folder = ::mkdtemp(pattern.data());
  }
  Engine::ApplicationOptions options;
  options.preferencesFolder = folder;
  Engine::Application app(options);
  DealtBoard board(RandomDeckCreator::GetShuffledDeck(0));
  // Receives the board's address, so the board is declared first and destroyed after the engine.
  GameEngine engine(&board, nullptr);
  engine.NewGame();
  for (int k = 0; k < 300; ++k) {
    // Even moves go 0, 1 and odd ones 1, 100 to 106, with every fifth flag set: k = 35 gives {1,
    // 100, 35, true, 0}.
    GameAction action{k % 2 == 0 ? 0 : 1, k % 2 == 0 ? 1 : 100 + k % 7, k % 53, k % 5 == 0, 0};
    engine.RegisterGameAction(action, false);
  }
  for (auto _ : state) { engine.SaveGame(); }
  if (onDisk) { std::filesystem::remove_all(folder); }
}

void BM_SaveGame300MovesInMemory(benchmark::State& state) {
  SaveGameOf300Moves(state, false);
}
BENCHMARK(BM_SaveGame300MovesInMemory);

void BM_SaveGame300MovesToDisk(benchmark::State& state) {
  SaveGameOf300Moves(state, true);
}
BENCHMARK(BM_SaveGame300MovesToDisk)->Unit(benchmark::kMicrosecond);

// One log line from the main thread: an append to the buffer; the tenth line of a burst hands
// the flush to a pool thread instead of waiting for it.
void BM_LogLineOnTheMainThread(benchmark::State& state) {
  std::string pattern = (std::filesystem::temp_directory_path() / "ruzaruvi-bench-XXXXXX").string();
  const std::filesystem::path folder = ::mkdtemp(pattern.data());
  {
    // The inner block destroys the logging system before its folder is removed.
    LoggingSystem system;
    LoggerConfig::Builder builder;
    builder.Path(folder.string())
        .Prefix("ruzaruvi-")
        .RotationDays(7)
        .MaxArchiveFiles(100)
        .AutoSaveInterval(std::chrono::seconds(1));
    system.Initialize(builder.Build());
    // Built once outside the loop, so making the text is not timed.
    const std::string line = "Card moved from the waste to tableau 3";
    for (auto _ : state) { system.Log(line, LogLevel::Info); }
    // Outside the timed loop, so the final write does not count towards the cost of a line.
    system.Flush();
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LogLineOnTheMainThread);

}  // namespace

BENCHMARK_MAIN();
