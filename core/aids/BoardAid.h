#pragma once

#include "engine/runtime/Component.h"

#include <vector>

class Card;
class Foundation;
class Stock;
class Tableau;
class Talon;

// The part the hint and shuffle aids share: the board's holders they search (set by the scene, in the
// board's order: foundations and tableaus from left to right) and the holders' own acceptance tests
// asked in that order.
class BoardAid : public Engine::Component {
 public:
  // Scene data.
  std::vector<Foundation*> _foundations;
  std::vector<Tableau*> _tableaus;
  Stock* _stock = nullptr;
  Talon* _talon = nullptr;

  BoardAid() = default;
  BoardAid(const BoardAid& other) = default;

  void DescribeReferences(Engine::References& refs) override;

  // The first holder in order that accepts the card; none for no card.
  Foundation* FirstAcceptingFoundation(Card* card) const;
  Tableau* FirstAcceptingTableau(Card* card) const;
};
