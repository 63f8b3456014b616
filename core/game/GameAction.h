#pragma once

// One entry of the move log. The field order is the order of the saved JSON keys.
struct GameAction {
  // Raw index of the holder the card left: stock 0, waste 1, foundations 10 to 13, tableaus
  // 100 to 106 (below 10 stock or waste, 10 to 99 foundation, 100 and above tableau).
  int FromCardHolderRawIndex = 0;
  int ToCardHolderRawIndex = 0;
  // The moved card (for a moved run, the card it was picked up by); 0 for a draw from the stock
  // or a recycle of the waste.
  int CardRawIndex = 0;
  // The moved card was the lowest face-up card of a tableau that still had face-down cards.
  bool DidBreakHolderStructure = false;
  // 1-based identity of the logical move; the entries of a draw-3 draw share one.
  int ActionIndex = 0;

  void Reset() { *this = GameAction{}; }

  friend bool operator==(const GameAction&, const GameAction&) = default;
};
