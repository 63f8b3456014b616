#pragma once

#include "core/board/Board.h"
#include "engine/runtime/Application.h"

#include <string>
#include <vector>

class Card;
class Foundation;
class HintCoordinator;
class ShuffleCoordinator;
class Tableau;

namespace AidsTest {

// Raw indices: spades 1..13, clubs 14..26, hearts 27..39, diamonds 40..52.
constexpr int Spade(int rank) {
  return rank;
}
constexpr int Club(int rank) {
  return 13 + rank;
}
constexpr int Heart(int rank) {
  return 26 + rank;
}
constexpr int Diamond(int rank) {
  return 39 + rank;
}

// A board position, lists bottom first. Every card not placed elsewhere goes to the bottom of the
// stock, under the listed stock cards (the last of which is drawn next).
struct Layout {
  std::vector<int> stock;
  std::vector<int> talon;
  std::vector<std::vector<int>> foundations = std::vector<std::vector<int>>(4);
  std::vector<std::vector<int>> closed = std::vector<std::vector<int>>(7);
  std::vector<std::vector<int>> open = std::vector<std::vector<int>>(7);
  std::string Json() const;
};

// The smallest real scene of the aids: the board restored from a layout, with the hint and shuffle
// coordinators on the "MainBoard" object wired to its holders. Animations are off.
class AidsBoard {
 public:
  AidsBoard();
  ~AidsBoard();
  void Build(const Layout& layout);
  void Destroy();

  Card* CardOf(int raw) const { return board->CardFromRawIndex(raw); }
  int HolderOf(int raw) const;

  Engine::Application app;
  Board* board = nullptr;
  HintCoordinator* hints = nullptr;
  ShuffleCoordinator* shuffles = nullptr;
  std::vector<Foundation*> foundations;
  std::vector<Tableau*> tableaus;
};

// The draw mode, also in the helper that mirrors it (its bus listener is gone after a bus reset).
void SetDraw3(bool on);

// Prefs, supplies, outlets and the remote configuration as at a first start.
void ResetAids();

}  // namespace AidsTest
