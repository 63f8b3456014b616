#pragma once

// A short sound held whole in memory: mono float samples from -1 to 1 at SampleRate. Effects are a fraction of
// a second, so streaming buys nothing.

#include <string>
#include <vector>

namespace Engine {

struct AudioClip {
  static constexpr int SampleRate = 44100;

  std::string name;
  std::vector<float> samples;

  float Seconds() const { return static_cast<float>(samples.size()) / static_cast<float>(SampleRate); }
};

}  // namespace Engine
