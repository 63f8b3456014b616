#pragma once

#include "engine/math/Vector2.h"

class Card;
class Foundation;
class Tableau;

// One suggested move: the card to move (for a move between tableaus the base of its run, which
// moves with the cards on it) and exactly one target. Compared by identity only.
class Hint {
 public:
  ::Card* Card = nullptr;
  Tableau* ToTableau = nullptr;
  Foundation* ToFoundation = nullptr;

  Hint(::Card* c, Tableau* target) : Card(c), ToTableau(target) {}
  Hint(::Card* c, Foundation* target) : Card(c), ToFoundation(target) {}

  // Where the card would land: the next place of a target tableau, the place of a target foundation.
  Engine::Vector2 GetTargetPosition() const;
};
