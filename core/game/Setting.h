#pragma once

// The seven on/off settings; the value is the setting's position in the stored "Settings" text.
enum class Setting : int {
  Draw3Card = 0,
  LeftHand = 1,
  HideScoreboard = 2,
  NoAnimations = 3,
  FastAnimations = 4,
  SmallCards = 5,
  VolumeOn = 6,
};
