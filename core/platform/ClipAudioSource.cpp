#include "core/platform/ClipAudioSource.h"

#include "engine/audio/AudioPlayer.h"

void ClipAudioSource::Play() {
  Engine::AudioPlayer::Play(clip, volume);
}
