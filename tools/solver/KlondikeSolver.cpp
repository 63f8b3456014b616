/*
 * Deals a deck into a starting position and searches it depth-first for a win. Solve fills a
 * Position and Run hands it to Dfs, which plays the forced foundation moves, checks for a win, the
 * limit and the table of seen hashes, then tries the other moves in a fixed order. Each branch
 * works on its own copy of the Position, so nothing is undone on the way back. The table and the
 * limit flag last as long as the Search object, so one object serves one Run.
 */
#include "tools/solver/KlondikeSolver.h"

#include "core/cards/CardModel.h"
#include "core/cards/RandomDeckCreator.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <unordered_set>

namespace {

struct CardInfo {
  int rank = 0;  // 1..13
  int suit = 0;  // 0..3
  int red = 0;
};

// Entry 0 stays blank, because raw indices start at 1 and 0 stands for no card, as in Top. Suits
// are blocks of 13: raw 18 gives (18 - 1) / 13 = 1.
std::array<CardInfo, 53> MakeInfo() {
  std::array<CardInfo, 53> info{};
  for (int raw = 1; raw <= 52; ++raw) {
    CardModel m;
    m.Initialize(raw);
    info[static_cast<std::size_t>(raw)] = {static_cast<int>(m.Rank), (raw - 1) / 13, m.Color == ColorType::Red ? 1 : 0};
  }
  return info;
}

const std::array<CardInfo, 53>& Info() {
  static const std::array<CardInfo, 53> info = MakeInfo();
  return info;
}

const CardInfo& Of(int raw) {
  return Info()[static_cast<std::size_t>(raw)];
}

// Tableau rule of the game: one rank lower and the other colour.
bool Builds(int card, int onto) {
  return Of(onto).rank != 1 && Of(onto).rank == Of(card).rank + 1 && Of(onto).red != Of(card).red;
}

struct Position {
  std::array<std::array<std::uint8_t, 20>, 7> pile{};
  std::array<std::uint8_t, 7> length{};
  std::array<std::uint8_t, 7> down{};        // face-down cards at the bottom of the pile
  std::array<std::uint8_t, 4> foundation{};  // top rank per suit
  std::array<std::uint8_t, 24> stock{};      // last is drawn next
  std::array<std::uint8_t, 24> waste{};      // last is the top
  std::uint8_t stockLength = 0;
  std::uint8_t wasteLength = 0;

  bool Won() const { return foundation[0] == 13 && foundation[1] == 13 && foundation[2] == 13 && foundation[3] == 13; }
  bool ToFoundation(int card) const { return foundation[static_cast<std::size_t>(Of(card).suit)] + 1 == Of(card).rank; }
  void PutOnFoundation(int card) {
    foundation[static_cast<std::size_t>(Of(card).suit)] = static_cast<std::uint8_t>(Of(card).rank);
  }
  int Top(int p) const {
    return length[static_cast<std::size_t>(p)]
               ? pile[static_cast<std::size_t>(p)][length[static_cast<std::size_t>(p)] - 1u]
               : 0;
  }
  void Pop(int p) {
    auto i = static_cast<std::size_t>(p);
    --length[i];
    // Turns up the new top once no face-up card is left. Three cards with two face down become two
    // cards, 2 >= 2 sets down to 1, and the card at index 1 is face up.
    if (down[i] > 0 && down[i] >= length[i]) { down[i] = length[i] ? static_cast<std::uint8_t>(length[i] - 1) : 0; }
  }
  // Never needed on the piles again: both foundations of the other colour are high enough.
  bool Safe(int card) const {
    const CardInfo& c = Of(card);
    // Only an ace could be placed on a two, and an ace goes up by itself, so a two is not needed
    // as a landing place.
    if (c.rank <= 2) { return true; }
    // Suits 0 and 1 are read as black, 2 and 3 as red. A red five goes up once both black
    // foundations show at least 4, since no black four is then left to be placed on it.
    int a = c.red ? foundation[0] : foundation[2];
    int b = c.red ? foundation[1] : foundation[3];
    return std::min(a, b) >= c.rank - 1;
  }

  std::uint64_t Hash() const {
    std::array<std::uint64_t, 7> piles{};
    for (std::size_t p = 0; p < 7; ++p) {
      // The face-down count starts the hash, so equal cards with a different number turned up
      // count as different piles.
      std::uint64_t h = 1469598103934665603ull ^ down[p];
      for (std::size_t k = 0; k < length[p]; ++k) { h = (h ^ pile[p][k]) * 1099511628211ull; }
      piles[p] = h * 0x9E3779B97F4A7C15ull;
    }
    // Piles are interchangeable for the question of a win.
    std::sort(piles.begin(), piles.end());
    std::uint64_t h = 1469598103934665603ull;
    for (std::uint64_t v : piles) { h = (h ^ v) * 1099511628211ull; }
    for (std::uint8_t f : foundation) { h = (h ^ f) * 1099511628211ull; }
    h = (h ^ stockLength) * 1099511628211ull;
    for (std::size_t k = 0; k < stockLength; ++k) { h = (h ^ stock[k]) * 1099511628211ull; }
    h = (h ^ (0x100u + wasteLength)) * 1099511628211ull;
    for (std::size_t k = 0; k < wasteLength; ++k) { h = (h ^ waste[k]) * 1099511628211ull; }
    return h;
  }
};

class Search {
 public:
  Search(bool draw3, std::uint64_t limit) : _draw3(draw3), _limit(limit) { _seen.reserve(1 << 16); }

  KlondikeSolver::Outcome Run(Position start) {
    if (Dfs(start, 0)) { return KlondikeSolver::Outcome::Won; }
    return _hitLimit ? KlondikeSolver::Outcome::Undecided : KlondikeSolver::Outcome::Exhausted;
  }
  std::uint64_t Positions() const { return _seen.size(); }

 private:
  void AutoPlay(Position& s) const {
    bool moved = true;
    // Passes repeat until one moves nothing, because a card that goes up can uncover another or
    // make one safe in a pile already looked at.
    while (moved) {
      moved = false;
      for (int p = 0; p < 7; ++p) {
        int top = s.Top(p);
        if (top && s.ToFoundation(top) && s.Safe(top)) {
          s.PutOnFoundation(top);
          s.Pop(p);
          moved = true;
        }
      }
      if (s.wasteLength) {
        int top = s.waste[s.wasteLength - 1u];
        if (s.ToFoundation(top) && s.Safe(top)) {
          s.PutOnFoundation(top);
          --s.wasteLength;
          moved = true;
        }
      }
    }
  }

  static void Draw(Position& s, bool draw3) {
    // Pushing the waste from its top down keeps the card order for the next pass: a waste of 5, 9,
    // 12 becomes a stock of 12, 9, 5, and 5 is drawn first again.
    if (s.stockLength == 0) {
      // The game's tap on the empty stock turns the waste over and draws at once.
      for (int k = s.wasteLength - 1; k >= 0; --k) { s.stock[s.stockLength++] = s.waste[static_cast<std::size_t>(k)]; }
      s.wasteLength = 0;
    }
    int n = draw3 ? 3 : 1;
    for (int k = 0; k < n && s.stockLength; ++k) { s.waste[s.wasteLength++] = s.stock[--s.stockLength]; }
  }

  bool Dfs(Position s, int depth) {
    // Runs before the hash is taken, so positions that differ only in forced moves share one entry
    // in the table.
    AutoPlay(s);
    if (s.Won()) { return true; }
    // The win test comes first, so a win is still reported with the table full. The flag makes Run
    // answer Undecided instead of Exhausted.
    if (_seen.size() >= _limit) {
      _hitLimit = true;
      return false;
    }
    if (!_seen.insert(s.Hash()).second) { return false; }
    // Bounds the recursion, as each level keeps a whole Position on the call stack. It counts as a
    // limit because the branch is left unsearched.
    if (depth > 2000) {
      _hitLimit = true;
      return false;
    }

    // 1. Pile tops and the waste top to the foundations.
    for (int p = 0; p < 7; ++p) {
      int top = s.Top(p);
      if (top && s.ToFoundation(top)) {
        Position n = s;
        n.PutOnFoundation(top);
        n.Pop(p);
        if (Dfs(n, depth + 1)) { return true; }
      }
    }
    int waste = s.wasteLength ? s.waste[s.wasteLength - 1u] : 0;
    if (waste && s.ToFoundation(waste)) {
      Position n = s;
      n.PutOnFoundation(waste);
      --n.wasteLength;
      if (Dfs(n, depth + 1)) { return true; }
    }
    // 2. Runs between piles.
    for (int from = 0; from < 7; ++from) {
      auto f = static_cast<std::size_t>(from);
      int len = s.length[f];
      if (!len) { continue; }
      int firstUp = s.down[f] < len ? s.down[f] : len - 1;
      for (int k = firstUp; k < len; ++k) {
        int card = s.pile[f][static_cast<std::size_t>(k)];
        bool whole = k == firstUp;
        bool reveals = whole && s.down[f] > 0;
        bool empties = whole && s.down[f] == 0;
        bool freesForFoundation = !whole && s.ToFoundation(s.pile[f][static_cast<std::size_t>(k - 1)]);
        // A king that already starts its pile gains nothing by moving to an empty one. In a pile
        // of one face-down card, then 9 and 8, the run from the 9 may move, but the 8 alone moves
        // only if the 9 can go up.
        if (!reveals && !freesForFoundation && !(empties && Of(card).rank != 13)) { continue; }
        bool triedEmpty = false;
        for (int to = 0; to < 7; ++to) {
          if (to == from) { continue; }
          auto t = static_cast<std::size_t>(to);
          int top = s.Top(to);
          bool ok = top ? Builds(card, top) : Of(card).rank == 13;
          if (!ok || (!top && triedEmpty)) { continue; }
          if (!top) { triedEmpty = true; }
          Position n = s;
          for (int m = k; m < len; ++m) { n.pile[t][n.length[t]++] = s.pile[f][static_cast<std::size_t>(m)]; }
          n.length[f] = static_cast<std::uint8_t>(k);
          // Same turn-up rule as in Pop: with three face down and the run taken from index 3,
          // length 3 meets down 3 and down becomes 2.
          if (n.down[f] >= n.length[f]) { n.down[f] = n.length[f] ? static_cast<std::uint8_t>(n.length[f] - 1) : 0; }
          if (Dfs(n, depth + 1)) { return true; }
        }
      }
    }
    // 3. The waste top onto a pile.
    if (waste) {
      bool triedEmpty = false;
      for (int to = 0; to < 7; ++to) {
        auto t = static_cast<std::size_t>(to);
        int top = s.Top(to);
        bool ok = top ? Builds(waste, top) : Of(waste).rank == 13;
        if (!ok || (!top && triedEmpty)) { continue; }
        if (!top) { triedEmpty = true; }
        Position n = s;
        n.pile[t][n.length[t]++] = static_cast<std::uint8_t>(waste);
        --n.wasteLength;
        if (Dfs(n, depth + 1)) { return true; }
      }
    }
    // 4. A stock tap.
    if (s.stockLength || s.wasteLength > (_draw3 ? 0 : 0)) {
      Position n = s;
      Draw(n, _draw3);
      // A tap can give back the same position, such as a single waste card turned over and drawn
      // again; no branch is opened then.
      if (n.Hash() != s.Hash() && Dfs(n, depth + 1)) { return true; }
    }
    // 5. A foundation top back onto a pile.
    for (int suit = 0; suit < 4; ++suit) {
      int rank = s.foundation[static_cast<std::size_t>(suit)];
      // Nothing can be built on an ace, so only a two or higher comes back.
      if (rank < 2) { continue; }
      int card = suit * 13 + rank;
      for (int to = 0; to < 7; ++to) {
        auto t = static_cast<std::size_t>(to);
        int top = s.Top(to);
        if (!(top ? Builds(card, top) : rank == 13)) { continue; }
        Position n = s;
        n.pile[t][n.length[t]++] = static_cast<std::uint8_t>(card);
        n.foundation[static_cast<std::size_t>(suit)] = static_cast<std::uint8_t>(rank - 1);
        if (Dfs(n, depth + 1)) { return true; }
        break;
      }
    }
    return false;
  }

  bool _draw3;
  std::uint64_t _limit;
  bool _hitLimit = false;
  std::unordered_set<std::uint64_t> _seen;
};

}  // namespace

std::vector<int> KlondikeSolver::DeckOfSeed(int seed) {
  return RandomDeckCreator::GetShuffledDeck(seed);
}

KlondikeSolver::Result KlondikeSolver::Solve(const std::vector<int>& deck, bool draw3, std::uint64_t positionLimit) {
  // The deck must hold 28 to 52 raw indices: the piles take 28 and the stock has room for the
  // other 24.
  Position start;
  std::size_t next = 0;
  for (std::size_t p = 0; p < 7; ++p) {
    for (std::size_t k = 0; k <= p; ++k) { start.pile[p][k] = static_cast<std::uint8_t>(deck[next++]); }
    start.length[p] = static_cast<std::uint8_t>(p + 1);
    start.down[p] = static_cast<std::uint8_t>(p);
  }
  // The stock is the rest of the deck reversed, so the first card after the piles is drawn first.
  for (std::size_t k = deck.size(); k > next; --k) {
    start.stock[start.stockLength++] = static_cast<std::uint8_t>(deck[k - 1]);
  }
  Search search(draw3, positionLimit);
  Result result;
  result.outcome = search.Run(start);
  result.positions = search.Positions();
  return result;
}
