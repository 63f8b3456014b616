#pragma once

// What a rewarded video grants once it has paid out; stored as its integer.
enum class RewardedVideoTarget {
  Hint = 0,
  Shuffle = 1,
  ExclusiveOffer = 2,
  EasyToWinFlow = 3,
  EasyToWinPopup = 4,
  DailyChallenge = 5,
  DeckCustomization = 6,
  BackgroundCustomization = 7,
  WinOffer = 8,
  DailyMission = 9
};
