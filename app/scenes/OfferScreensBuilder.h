#pragma once

namespace Engine {
class GameObject;
}
class SettingsCanvas;

// Puts the offers into the game scene: the exclusive offers' and the win offer's coordinators on
// the board object, the exclusive offer popup, the offer wall shown with the settings, and the
// win offer's progress and prize screens. Given the settings sheet, the wall sits in the sheet's
// offer slot; without it the wall has a canvas of its own.
class OfferScreensBuilder {
 public:
  static void Build(Engine::GameObject* boardObject, SettingsCanvas* settings = nullptr);
};
