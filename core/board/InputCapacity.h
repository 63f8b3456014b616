#pragma once

// How much of a card takes touches: none, the whole card, or only its visible top strip.
enum class InputCapacity {
  NONE = 0,
  FULL = 1,
  TOP_CUSTOM = 2,
};
