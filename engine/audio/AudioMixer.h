#pragma once

// Sums the sounds that are playing into one mono stream. Each Play starts a voice at the clip's first sample;
// a voice ends with its clip. Past MaxVoices the oldest voice is dropped, so a burst of moves never piles up
// sound. The sum is clamped to -1..1. Not locked: the output that owns it serialises Add and Mix.

#include "engine/audio/AudioClip.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Engine {

class AudioMixer {
 public:
  static constexpr std::size_t MaxVoices = 16;

  void Add(std::shared_ptr<const AudioClip> clip, float volume);
  // Writes `frames` samples to `out`, silence where nothing plays, and advances every voice.
  void Mix(float* out, int frames);
  std::size_t ActiveVoices() const { return _voices.size(); }

 private:
  struct Voice {
    std::shared_ptr<const AudioClip> clip;
    std::size_t position = 0;
    float volume = 1.0f;
  };
  std::vector<Voice> _voices;
};

}  // namespace Engine
