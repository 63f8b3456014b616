#pragma once

// The suit of a card; the values are fixed because other subsystems compare them.
enum class SuitType : int {
  None = 0,
  Spades = 1,
  Diamonds = 2,
  Hearts = 3,
  Clubs = 4,
};
