/*
 * Sends each sound to one of three places, tried in order: an output set by SetOutput, the record
 * of names in headless runs, or the sound device. All of them live in one shared state.
 */
#include "engine/audio/AudioPlayer.h"

#include "engine/audio/SdlAudioOutput.h"
#include "engine/platform/Debug.h"
#include "engine/runtime/Application.h"

namespace Engine {

namespace {

struct State {
  std::unique_ptr<IAudioOutput> chosen;
  std::unique_ptr<SdlAudioOutput> device;
  bool deviceTried = false;
  std::vector<std::string> played;
};

// Built at the first call, so it does not depend on the order in which other statics are
// initialised.
State& TheState() {
  static State state;
  return state;
}

IAudioOutput* Device(State& state) {
  if (!state.deviceTried) {
    // Set before opening, so a failed device is neither retried nor warned about again. Later
    // calls just return null.
    state.deviceTried = true;
    auto device = std::make_unique<SdlAudioOutput>();
    std::string error;
    if (device->Open(error)) {
      state.device = std::move(device);
    } else {
      Debug::LogWarning("audio: " + error + "; the game plays without sound");
    }
  }
  return state.device.get();
}

}  // namespace

void AudioPlayer::Play(std::shared_ptr<const AudioClip> clip, float volume) {
  if (!clip) { return; }
  State& state = TheState();
  if (state.chosen) {
    state.chosen->Play(std::move(clip), volume);
    return;
  }
  if (Application::Current().Options().headless) {
    // Reached only when no output is set, so sounds sent to a chosen output are not recorded.
    state.played.push_back(clip->name);
    return;
  }
  if (IAudioOutput* device = Device(state)) { device->Play(std::move(clip), volume); }
}

void AudioPlayer::SetOutput(std::unique_ptr<IAudioOutput> output) {
  TheState().chosen = std::move(output);
}

std::vector<std::string> AudioPlayer::Played() {
  return TheState().played;
}

void AudioPlayer::ClearPlayed() {
  TheState().played.clear();
}

}  // namespace Engine
