#pragma once

// The one deck every game is dealt from. Raw indices run 1 to CardCount, and a card raised above every pile
// takes the pile index CardCount, one more than any pile can hold.
struct Deck {
  static constexpr int CardCount = 52;
};
