/*
 * Synthesises the game's sounds in code, from filtered noise and sine tones. Each maker fills a
 * buffer of samples and passes it to Make, which brings its peak to a common level and wraps it in
 * a named clip. MadeOnce keeps the result, so the public methods return the same shared clip each
 * time. Fixed seeds make the sounds identical in every run.
 */
#include "engine/audio/SoundEffects.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Engine {

namespace {

constexpr float Pi = 3.14159265f;
constexpr float Rate = static_cast<float>(AudioClip::SampleRate);

// Quiet enough to sit under other desktop sounds; several overlapping taps still stay below clipping.
constexpr float PeakLevel = 0.45f;

class Noise {
 public:
  explicit Noise(uint32_t seed) : _state(seed) {}
  // Steps the state with unsigned wrap-around and uses its top 24 bits, which a float holds
  // exactly. The result runs from -1 to just below 1.
  float Next() {
    _state = _state * 1664525u + 1013904223u;
    return static_cast<float>(_state >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
  }

 private:
  uint32_t _state;
};

std::vector<float> Silence(float seconds) {
  return std::vector<float>(static_cast<std::size_t>(seconds * Rate), 0.0f);
}

// Adds a struck tap at `at` seconds: a burst of softened noise with a low body tone, both dying away quickly.
void AddTap(std::vector<float>& out, float at, float seconds, float bodyHz, float brightness, uint32_t seed,
            float level) {
  Noise noise(seed);
  float low = 0.0f;
  const std::size_t start = static_cast<std::size_t>(at * Rate);
  const std::size_t length = static_cast<std::size_t>(seconds * Rate);
  // A tap running past the buffer is cut at its end rather than lengthening it.
  for (std::size_t k = 0; k < length && start + k < out.size(); ++k) {
    const float t = static_cast<float>(k) / Rate;
    // A one-pole low-pass filter: low moves towards each noise value by the share brightness, so a
    // smaller value gives a duller tap.
    low += brightness * (noise.Next() - low);
    // The click fades faster than the body, 0.18 against 0.3 of the length, leaving the low tone
    // at the end.
    const float click = low * std::exp(-t / (seconds * 0.18f));
    const float body = 0.6f * std::sin(2.0f * Pi * bodyHz * t) * std::exp(-t / (seconds * 0.3f));
    out[start + k] += level * (click + body);
  }
}

// Scales the loudest sample to PeakLevel: a peak of 0.9 gives a gain of 0.5. Because of this, a
// tap's level matters only against others in the same clip. Pure silence is left alone to avoid
// dividing by zero.
void Normalise(std::vector<float>& samples) {
  float peak = 0.0f;
  for (float s : samples) { peak = std::max(peak, std::fabs(s)); }
  if (peak <= 0.0f) { return; }
  const float gain = PeakLevel / peak;
  for (float& s : samples) { s *= gain; }
}

std::shared_ptr<const AudioClip> Make(const char* name, std::vector<float> samples) {
  Normalise(samples);
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  clip->samples = std::move(samples);
  return clip;
}

std::shared_ptr<const AudioClip> MakeCardOn() {
  std::vector<float> s = Silence(0.06f);
  AddTap(s, 0.0f, 0.06f, 190.0f, 0.55f, 11u, 1.0f);
  return Make("CardOn", std::move(s));
}

std::shared_ptr<const AudioClip> MakeCardOff() {
  std::vector<float> s = Silence(0.07f);
  AddTap(s, 0.0f, 0.07f, 130.0f, 0.3f, 23u, 0.8f);
  return Make("CardOff", std::move(s));
}

std::shared_ptr<const AudioClip> MakeCardDraw() {
  const float seconds = 0.12f;
  std::vector<float> s = Silence(seconds);
  Noise noise(37u);
  float low = 0.0f;
  for (std::size_t k = 0; k < s.size(); ++k) {
    const float phase = static_cast<float>(k) / static_cast<float>(s.size());
    // The swish brightens as the card slides, and swells and fades with it.
    const float brightness = 0.05f + 0.35f * phase;
    low += brightness * (noise.Next() - low);
    // The half sine starts at zero and returns almost to it, so the clip begins and ends without a
    // click.
    s[k] = low * std::sin(Pi * phase);
  }
  return Make("CardDraw", std::move(s));
}

std::shared_ptr<const AudioClip> MakeDeal() {
  constexpr int Taps = 8;
  constexpr float Gap = 0.035f;
  // 8 gaps of 0.035 s plus 0.03 s make 0.31 s. The last tap starts at 0.245 s and ends at 0.27 s,
  // so it fits; taps of 0.025 s do not overlap.
  std::vector<float> s = Silence(Gap * Taps + 0.03f);
  for (int i = 0; i < Taps; ++i) {
    // Pitch climbs from 210 to 252 Hz and each tap has its own seed, so the eight do not sound
    // alike.
    AddTap(s, Gap * static_cast<float>(i), 0.025f, 210.0f + 6.0f * static_cast<float>(i), 0.5f,
           101u + static_cast<uint32_t>(i), 1.0f);
  }
  return Make("Deal", std::move(s));
}

std::shared_ptr<const AudioClip> MakeWin() {
  constexpr float Notes[] = {523.25f, 659.25f, 783.99f, 1046.5f};
  constexpr float Step = 0.11f;
  constexpr float Ring = 0.45f;
  // The fourth note starts at 0.33 s and has the full 0.45 s to ring. Earlier notes sound on
  // beneath it to the end of the clip.
  std::vector<float> s = Silence(Step * 3 + Ring);
  for (int n = 0; n < 4; ++n) {
    const std::size_t start = static_cast<std::size_t>(Step * static_cast<float>(n) * Rate);
    for (std::size_t k = 0; start + k < s.size(); ++k) {
      const float t = static_cast<float>(k) / Rate;
      // Ramps up over 5 ms, as an abrupt start would be heard as a click.
      const float attack = std::min(1.0f, t / 0.005f);
      // Adds the tone an octave higher at a quarter of the strength, for a brighter note than a
      // bare sine.
      const float tone = std::sin(2.0f * Pi * Notes[n] * t) + 0.25f * std::sin(4.0f * Pi * Notes[n] * t);
      s[start + k] += attack * std::exp(-t / (Ring * 0.35f)) * tone;
    }
  }
  return Make("Win", std::move(s));
}

// Each sound is synthesised at its first use and kept for the run.
template <std::shared_ptr<const AudioClip> (*Make)()>
std::shared_ptr<const AudioClip> MadeOnce() {
  // Make here is the template parameter, not the function above. Each maker gets its own instance
  // and so its own static clip.
  static const std::shared_ptr<const AudioClip> clip = Make();
  return clip;
}

}  // namespace

std::shared_ptr<const AudioClip> SoundEffects::CardOn() {
  return MadeOnce<MakeCardOn>();
}

std::shared_ptr<const AudioClip> SoundEffects::CardOff() {
  return MadeOnce<MakeCardOff>();
}

std::shared_ptr<const AudioClip> SoundEffects::CardDraw() {
  return MadeOnce<MakeCardDraw>();
}

std::shared_ptr<const AudioClip> SoundEffects::Deal() {
  return MadeOnce<MakeDeal>();
}

std::shared_ptr<const AudioClip> SoundEffects::Win() {
  return MadeOnce<MakeWin>();
}

}  // namespace Engine
