/*
 * Hands its clip and volume to the engine's audio player and declares the clip a required
 * reference.
 */
#include "core/platform/ClipAudioSource.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/runtime/References.h"

void ClipAudioSource::DescribeReferences(Engine::References& refs) {
  refs.Required("clip", clip);
}

void ClipAudioSource::Play() {
  Engine::AudioPlayer::Play(clip, volume);
}
