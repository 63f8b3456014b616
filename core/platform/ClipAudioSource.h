#pragma once

#include "core/platform/IAudioSource.h"
#include "engine/audio/AudioClip.h"
#include "engine/runtime/Component.h"

#include <memory>

// A sound of the scene: one clip at one volume, played through the engine's audio player (heard in a window,
// recorded in headless runs).
class ClipAudioSource : public Engine::Component, public IAudioSource {
 public:
  std::shared_ptr<const Engine::AudioClip> clip;
  float volume = 1.0f;

  void DescribeReferences(Engine::References& refs) override;
  void Play() override;
};
