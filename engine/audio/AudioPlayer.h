#pragma once

// Plays the game's sounds. In a window they go to the sound device (SDL2 audio, opened at the first sound; with
// no device the game stays silent after one warning). In headless runs and tests nothing is played: each sound
// is recorded by its clip name for inspection, like the addresses the URL opener keeps. Which of the two
// applies follows the current Application's headless option, unless an output is set explicitly. Main thread.

#include "engine/audio/AudioClip.h"
#include "engine/audio/IAudioOutput.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class AudioPlayer {
 public:
  static void Play(std::shared_ptr<const AudioClip> clip, float volume = 1.0f);

  // Replaces the chosen output (null goes back to choosing by the headless option).
  static void SetOutput(std::unique_ptr<IAudioOutput> output);
  // What was recorded, oldest first.
  static std::vector<std::string> Played();
  static void ClearPlayed();
};

}  // namespace Engine
