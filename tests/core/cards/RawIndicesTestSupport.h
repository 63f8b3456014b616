#pragma once

// Raw indices of cards by suit and rank, for writing deals and layouts in tests: spades 1..13,
// clubs 14..26, hearts 27..39, diamonds 40..52.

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
