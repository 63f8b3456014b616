#pragma once

// The deck designs of the deck customization.
enum class DeckType {
  NormalBig = 0,
  NormalSmall = 1,
  Themed = 2,
};
