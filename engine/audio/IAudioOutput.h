#pragma once

#include "engine/audio/AudioClip.h"

#include <memory>

namespace Engine {

// Where played sounds go: the sound device in a window, a record in headless runs and tests.
class IAudioOutput {
 public:
  virtual ~IAudioOutput() = default;
  // Starts the clip now, over whatever already plays; returns at once.
  virtual void Play(std::shared_ptr<const AudioClip> clip, float volume) = 0;
};

}  // namespace Engine
