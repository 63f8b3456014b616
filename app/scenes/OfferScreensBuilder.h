#pragma once

namespace Engine {
class GameObject;
}

// Puts the offers into the game scene: the exclusive offers' and the win offer's coordinators on
// the board object, the exclusive offer popup, the offer wall shown with the settings, and the
// win offer's progress and prize screens.
class OfferScreensBuilder {
 public:
  static void Build(Engine::GameObject* boardObject);
};
