/*
 * Add queues voices and Mix sums them into the output, dropping those that have ended.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>

namespace Engine {

void AudioMixer::Add(std::shared_ptr<const AudioClip> clip, float volume) {
  if (!clip || clip->samples.empty() || volume <= 0.0f) { return; }
  // New voices go to the back and removal keeps their order, so the front is the oldest.
  if (_voices.size() >= MaxVoices) { _voices.erase(_voices.begin()); }
  _voices.push_back(Voice{std::move(clip), 0, std::min(volume, 1.0f)});
}

void AudioMixer::Mix(float* out, int frames) {
  const std::size_t n = frames > 0 ? static_cast<std::size_t>(frames) : 0;
  std::fill(out, out + n, 0.0f);
  for (Voice& v : _voices) {
    const std::vector<float>& s = v.clip->samples;
    // Cannot wrap below zero: Add refuses empty clips, and finished voices are erased after each
    // Mix.
    const std::size_t count = std::min(n, s.size() - v.position);
    for (std::size_t k = 0; k < count; ++k) { out[k] += v.volume * s[v.position + k]; }
    v.position += count;
  }
  std::erase_if(_voices, [](const Voice& v) { return v.position >= v.clip->samples.size(); });
  for (std::size_t k = 0; k < n; ++k) { out[k] = std::clamp(out[k], -1.0f, 1.0f); }
}

}  // namespace Engine
