// Makes and checks the list of easy-to-win seeds: every seed on it is proven winnable by the solver in
// draw-one and in draw-three mode.
//
//   ruzaruvi_solver make COUNT FILE [LIMIT [SHARD SHARDS]]
//                                             walks seeds spread over 0..399 998 and writes the first
//                                             COUNT proven in both modes, one per line; prints figures.
//                                             SHARD of SHARDS takes every SHARDS-th step from SHARD on,
//                                             so several processes can share the walk
//   ruzaruvi_solver check FILE [EVERY] [LIMIT] re-proves every EVERY-th line of FILE (exit 1 on a failure)
//   ruzaruvi_solver survey FROM COUNT [LIMIT]  figures for COUNT consecutive seeds, nothing written

#include "tools/solver/KlondikeSolver.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr std::uint64_t DefaultLimit = 2000000;
constexpr int SeedRange = 399999;

struct Figures {
  int deals = 0;
  int won[2] = {0, 0};
  int exhausted[2] = {0, 0};
  int undecided[2] = {0, 0};
  int both = 0;
};

// stopEarly: draw three is not asked for a seed that draw one does not win.
bool ProveBoth(int seed, std::uint64_t limit, Figures& figures, bool stopEarly = true) {
  std::vector<int> deck = KlondikeSolver::DeckOfSeed(seed);
  ++figures.deals;
  bool all = true;
  for (int mode = 0; mode < 2; ++mode) {
    KlondikeSolver::Result r = KlondikeSolver::Solve(deck, mode == 1, limit);
    if (r.outcome == KlondikeSolver::Outcome::Won) {
      ++figures.won[mode];
    } else {
      all = false;
      ++(r.outcome == KlondikeSolver::Outcome::Exhausted ? figures.exhausted : figures.undecided)[mode];
      if (stopEarly) { break; }
    }
  }
  if (all) { ++figures.both; }
  return all;
}

void Print(const Figures& f, double seconds) {
  std::printf("deals %d in %.1f s (%.1f deals/s)\n", f.deals, seconds, seconds > 0 ? f.deals / seconds : 0.0);
  const char* names[2] = {"draw one", "draw three"};
  for (int m = 0; m < 2; ++m) {
    int tried = f.won[m] + f.exhausted[m] + f.undecided[m];
    std::printf("%s: tried %d, won %d (%.1f%%), exhausted %d (%.1f%%), undecided %d (%.1f%%)\n", names[m], tried,
                f.won[m], tried ? 100.0 * f.won[m] / tried : 0.0, f.exhausted[m],
                tried ? 100.0 * f.exhausted[m] / tried : 0.0, f.undecided[m],
                tried ? 100.0 * f.undecided[m] / tried : 0.0);
  }
  std::printf("won in both modes: %d of %d (%.1f%%)\n", f.both, f.deals, f.deals ? 100.0 * f.both / f.deals : 0.0);
}

double Since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  std::string command = argc > 1 ? argv[1] : "";
  auto start = std::chrono::steady_clock::now();
  Figures figures;
  if (command == "make" && argc >= 4) {
    int count = std::atoi(argv[2]);
    std::uint64_t limit = argc > 4 ? std::strtoull(argv[4], nullptr, 10) : DefaultLimit;
    // A stride coprime to the range visits seeds spread over all of it.
    const int stride = 104729;
    const int shard = argc > 6 ? std::atoi(argv[5]) : 0;
    const int shards = argc > 6 ? std::max(1, std::atoi(argv[6])) : 1;
    std::vector<int> seeds;
    for (long long i = shard; static_cast<int>(seeds.size()) < count && i < SeedRange; i += shards) {
      int seed = static_cast<int>((i * stride) % SeedRange);
      if (ProveBoth(seed, limit, figures)) { seeds.push_back(seed); }
    }
    std::ofstream out(argv[3], std::ios::trunc);
    for (int s : seeds) { out << s << "\n"; }
    Print(figures, Since(start));
    return out ? 0 : 1;
  }
  if (command == "check" && argc >= 3) {
    int every = argc > 3 ? std::atoi(argv[3]) : 1;
    std::uint64_t limit = argc > 4 ? std::strtoull(argv[4], nullptr, 10) : DefaultLimit;
    std::ifstream in(argv[2]);
    std::string line;
    int n = 0;
    int failed = 0;
    while (std::getline(in, line)) {
      if (every > 0 && n++ % every != 0) { continue; }
      int seed = std::atoi(line.c_str());
      if (!ProveBoth(seed, limit, figures)) {
        std::printf("not proven: %d\n", seed);
        ++failed;
      }
    }
    Print(figures, Since(start));
    return failed == 0 && figures.deals > 0 ? 0 : 1;
  }
  if (command == "survey" && argc >= 4) {
    int from = std::atoi(argv[2]);
    int count = std::atoi(argv[3]);
    std::uint64_t limit = argc > 4 ? std::strtoull(argv[4], nullptr, 10) : DefaultLimit;
    for (int s = from; s < from + count; ++s) { ProveBoth(s, limit, figures, false); }
    Print(figures, Since(start));
    return 0;
  }
  std::fprintf(
      stderr,
      "usage: ruzaruvi_solver make COUNT FILE [LIMIT] | check FILE [EVERY] [LIMIT] | survey FROM COUNT [LIMIT]\n");
  return 2;
}
