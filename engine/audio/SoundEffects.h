#pragma once

// The game's five card sounds, synthesised by the program itself the first time each is asked for (no sound
// files ship with the game). Each is the same, sample for sample, on every run: noise comes from a fixed-seed
// generator, never from the engine's random source. Safe to call from any thread.

#include "engine/audio/AudioClip.h"

#include <memory>

namespace Engine {

class SoundEffects {
 public:
  // A card put down on a pile: a short tap.
  static std::shared_ptr<const AudioClip> CardOn();
  // A card taken back: a softer, lower tap.
  static std::shared_ptr<const AudioClip> CardOff();
  // A card drawn from the stock: a brief swish.
  static std::shared_ptr<const AudioClip> CardDraw();
  // The deal: a riffle of quick taps.
  static std::shared_ptr<const AudioClip> Deal();
  // A won game: a rising four-note chime.
  static std::shared_ptr<const AudioClip> Win();
};

}  // namespace Engine
