#pragma once

#include "engine/tween/Tween.h"

class Card;
namespace Engine {
class GameObject;
}

// The flying copy of a hinted card (and of the run lying on it). Made from the card object, then
// stripped of every card component and touch area: what is left draws the card and nothing else.
class HintClone {
 public:
  // A new object in the scene, at the card's place, drawn from pile index pileIndex upward.
  static Engine::GameObject* Make(Card* card, int pileIndex);
  // Fades every drawn part of the copy to alpha in seconds.
  static Engine::Tween Fade(Engine::GameObject* clone, float alpha, float seconds);
};
