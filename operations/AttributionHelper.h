#pragma once

// Counts the game's milestones for attribution and sends the matching attribution events.
class AttributionHelper {
 public:
  // A game reached 40 moves; the first three such games each send their milestone.
  void DidReach40MobeCount();

  int GamesThatReached40Moves() const { return _gamesThatReached40Moves; }

 private:
  int _gamesThatReached40Moves = 0;
};
