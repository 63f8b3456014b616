#pragma once

#include "engine/runtime/Component.h"

// Applies the deck and the table background in use when the game scene starts. No themed content
// has been fetched in this build, so the built-in deck and table are what is in use: both are
// announced applied on the first frame ("DeckCustomizationUpdateDeckType",
// "BackgroundCustomizationUpdateBackgroundType"), which lifts the start-up loading cover.
class CustomizationStartup : public Engine::Component {
 public:
  void Start() override;
};
