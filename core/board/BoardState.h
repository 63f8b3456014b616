/*
 * Phases of one game, from open play to the won board.
 */
#pragma once

enum class BoardState {
  BoardStatePlaying = 0,
  BoardStateAutoWinnable = 1,
  BoardStateAutoWin = 2,
  BoardStateWon = 3,
};
