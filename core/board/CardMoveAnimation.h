#pragma once

#include "engine/math/Vector3.h"

#include <functional>

class Card;

// The animated-move protocol every holder follows: post "CardTargetAnimationDidStart", raise the
// run to pile index 52, mark it moving and tween it to the target over the card-move duration;
// on completion set the final pile index, clear the moving mark, post exactly one
// "CardTargetAnimationDidFinish", then run the holder's own step.
class CardMoveAnimation {
 public:
  static void Run(Card* card, Engine::Vector3 target, int finalPileIndex, std::function<void()> afterFinish = {});
  // The same protocol, with the final pile indices set by the holder's step itself.
  static void Run(Card* card, Engine::Vector3 target, float duration, std::function<void()> onComplete,
                  std::function<void()> afterFinish);
};
