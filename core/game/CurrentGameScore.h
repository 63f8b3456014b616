/*
 * Totals of one game, zero at first, compared field by field.
 */
#pragma once

struct CurrentGameScore {
  int Duration = 0;
  int Score = 0;
  int MoveCount = 0;

  friend bool operator==(const CurrentGameScore&, const CurrentGameScore&) = default;
};
