#pragma once

// Sound through SDL2's audio: one mono float device at the clips' rate, opened by Open and closed with the
// object. SDL's audio thread pulls mixed samples; Play adds a voice under the device lock, which the callback
// also holds, so the mixer is never touched by both at once.

#include "engine/audio/AudioMixer.h"
#include "engine/audio/IAudioOutput.h"

#include <cstdint>
#include <string>

namespace Engine {

class SdlAudioOutput final : public IAudioOutput {
 public:
  SdlAudioOutput() = default;
  ~SdlAudioOutput() override;
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  // False with `error` set when there is no sound device (the game then plays silently).
  bool Open(std::string& error);
  void Play(std::shared_ptr<const AudioClip> clip, float volume) override;

 private:
  static void Callback(void* self, uint8_t* stream, int bytes);

  AudioMixer _mixer;
  uint32_t _device = 0;
  bool _subsystem = false;
};

}  // namespace Engine
