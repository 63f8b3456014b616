/*
 * Opens an SDL audio device whose callback pulls samples from the mixer, while Play feeds it
 * voices. Play drops sounds until Open has succeeded.
 */
#include "engine/audio/SdlAudioOutput.h"

#include <SDL.h>

namespace Engine {

SdlAudioOutput::~SdlAudioOutput() {
  // The device closes first, which stops the callback before the subsystem and then the mixer go
  // away.
  if (_device != 0) { SDL_CloseAudioDevice(_device); }
  if (_subsystem) { SDL_QuitSubSystem(SDL_INIT_AUDIO); }
}

bool SdlAudioOutput::Open(std::string& error) {
  if (_device != 0) { return true; }
  if (!_subsystem) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      error = std::string("no sound: ") + SDL_GetError();
      return false;
    }
    // Remembered even if the device then fails to open, so another Open does not initialise the
    // subsystem twice and the destructor quits it once.
    _subsystem = true;
  }
  SDL_AudioSpec want{};
  want.freq = AudioClip::SampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  // About 12 ms a buffer: a tap is heard with the card, not after it.
  want.samples = 512;
  want.callback = &SdlAudioOutput::Callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  // Allowing no changes makes SDL convert to the hardware's format, so Callback can rely on mono
  // floats.
  _device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (_device == 0) {
    error = std::string("no sound: ") + SDL_GetError();
    return false;
  }
  // SDL opens devices paused; without this the callback would never run.
  SDL_PauseAudioDevice(_device, 0);
  return true;
}

void SdlAudioOutput::Play(std::shared_ptr<const AudioClip> clip, float volume) {
  if (_device == 0) { return; }
  SDL_LockAudioDevice(_device);
  _mixer.Add(std::move(clip), volume);
  SDL_UnlockAudioDevice(_device);
}

void SdlAudioOutput::Callback(void* self, uint8_t* stream, int bytes) {
  static_cast<SdlAudioOutput*>(self)->_mixer.Mix(reinterpret_cast<float*>(stream),
                                                 bytes / static_cast<int>(sizeof(float)));
}

}  // namespace Engine
