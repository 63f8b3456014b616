/*
 * Each direction is its own bit of an int, so constexpr bit operations can combine, narrow and
 * test sets of directions.
 */
#pragma once

// Flags of swipe directions.
enum class SwipeDirection : int {
  None = 0,
  Left = 1,
  Right = 2,
  Up = 4,
  Down = 16,
  Horizontal = 3,
  Vertical = 20,
  All = 23,
};

constexpr SwipeDirection operator|(SwipeDirection a, SwipeDirection b) {
  return static_cast<SwipeDirection>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr SwipeDirection operator&(SwipeDirection a, SwipeDirection b) {
  return static_cast<SwipeDirection>(static_cast<int>(a) & static_cast<int>(b));
}

// Without(All, Left) is 23 & ~1 = 22, which leaves Right, Up and Down.
constexpr SwipeDirection Without(SwipeDirection set, SwipeDirection removed) {
  return static_cast<SwipeDirection>(static_cast<int>(set) & ~static_cast<int>(removed));
}

constexpr bool Has(SwipeDirection set, SwipeDirection direction) {
  return (static_cast<int>(set) & static_cast<int>(direction)) != 0;
}
