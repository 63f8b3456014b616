#pragma once

// Points of a move; the value is the change of score.
enum class GameActionScoreCase : int {
  NonScoredAction = 0,
  AnyToFoundation = 15,
  TalonToTableau = 10,
  TableauToTableauWithBreak = 5,
  FoundationToTableau = -15,
  TalonToStock = -15,
  AnyUndo = -15,
};

// Every 30 s of play costs 5 points.
enum class GameDurationScoreConstant : int {
  GameDurationScorePenalty = -5,
  GameDurationScorePenaltyInterval = 30,
};

// A win after more than 25 s earns 600000 / duration points.
enum class GameEndDurationBonusConstant : int {
  GameEndDurationBonusBase = 600000,
  GameEndDurationBonusLimit = 25,
};
