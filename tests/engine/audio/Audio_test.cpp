/*
 * Checks sound from the generated samples to the output device: the built-in effects, the mixer
 * that sums voices into a buffer, the player and the SDL output. A headless player only notes clip
 * names, but once SetOutput gives it an output, the clips go there and no names are noted. Both
 * the list and the output are static and outlive a test, so the tests clear them.
 */
#include "engine/audio/AudioPlayer.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/SdlAudioOutput.h"
#include "engine/audio/SoundEffects.h"
#include "engine/runtime/Application.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

namespace {

using Engine::AudioClip;

// One repeated value makes the expected mix easy to work out by hand.
std::shared_ptr<const AudioClip> Constant(const char* name, float value, std::size_t length) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  clip->samples.assign(length, value);
  return clip;
}

TEST(SoundEffectsTest, FiveShortDistinctSoundsMadeOnce) {
  const std::shared_ptr<const AudioClip> clips[] = {Engine::SoundEffects::CardOn(), Engine::SoundEffects::CardOff(),
                                                    Engine::SoundEffects::CardDraw(), Engine::SoundEffects::Deal(),
                                                    Engine::SoundEffects::Win()};
  std::set<std::string> names;
  for (const auto& clip : clips) {
    SCOPED_TRACE(clip->name);
    names.insert(clip->name);
    EXPECT_GT(clip->Seconds(), 0.03f);
    EXPECT_LT(clip->Seconds(), 1.0f);
    float peak = 0.0f;
    for (float s : clip->samples) {
      // A NaN would go unnoticed in std::max below, which keeps the old peak when the comparison
      // is false.
      ASSERT_TRUE(std::isfinite(s));
      peak = std::max(peak, std::fabs(s));
    }
    EXPECT_NEAR(peak, 0.45f, 1e-4f) << "every sound is levelled to the same peak";
    EXPECT_LT(std::fabs(clip->samples.back()), 0.05f) << "a sound fades out instead of ending in a click";
  }
  EXPECT_EQ(names, (std::set<std::string>{"CardOn", "CardOff", "CardDraw", "Deal", "Win"}));
  // This compares pointers, so an equal but newly made clip would fail.
  EXPECT_EQ(Engine::SoundEffects::CardOn(), clips[0]) << "made at first use, then kept";
}

// The first two samples are 0.5 + 0.25 * 0.5 = 0.625; then b has ended and a alone gives 0.5. The
// second mix begins with the last sample of a, 0.5 + 0.9 = 1.4, clamped to 1, and goes on with
// loud alone. A clip at volume 0 and a null clip take no voice.
TEST(AudioMixerTest, VoicesAddUpClampAndEndWithTheirClip) {
  Engine::AudioMixer mixer;
  mixer.Add(Constant("a", 0.5f, 4), 1.0f);
  mixer.Add(Constant("b", 0.25f, 2), 0.5f);
  mixer.Add(Constant("muted", 0.9f, 4), 0.0f);
  mixer.Add(nullptr, 1.0f);
  EXPECT_EQ(mixer.ActiveVoices(), 2u);
  float out[3];
  mixer.Mix(out, 3);
  EXPECT_FLOAT_EQ(out[0], 0.625f);
  EXPECT_FLOAT_EQ(out[1], 0.625f);
  EXPECT_FLOAT_EQ(out[2], 0.5f);
  EXPECT_EQ(mixer.ActiveVoices(), 1u);
  mixer.Add(Constant("loud", 0.9f, 8), 1.0f);
  mixer.Mix(out, 3);
  EXPECT_FLOAT_EQ(out[0], 1.0f) << "the sum is clamped";
  EXPECT_FLOAT_EQ(out[1], 0.9f);
  EXPECT_EQ(mixer.ActiveVoices(), 1u);

  // loud still has five samples left, so it counts towards the limit too.
  for (std::size_t k = 0; k < Engine::AudioMixer::MaxVoices + 5; ++k) { mixer.Add(Constant("tap", 0.01f, 100), 1.0f); }
  EXPECT_EQ(mixer.ActiveVoices(), Engine::AudioMixer::MaxVoices);
}

TEST(AudioPlayerTest, HeadlessRunsRecordInsteadOfPlaying) {
  Engine::Application app;  // headless by default
  Engine::AudioPlayer::ClearPlayed();
  Engine::AudioPlayer::Play(Engine::SoundEffects::CardOn());
  Engine::AudioPlayer::Play(Engine::SoundEffects::Win(), 0.5f);
  Engine::AudioPlayer::Play(nullptr);
  EXPECT_EQ(Engine::AudioPlayer::Played(), (std::vector<std::string>{"CardOn", "Win"}));
  Engine::AudioPlayer::ClearPlayed();
  EXPECT_TRUE(Engine::AudioPlayer::Played().empty());
}

TEST(AudioPlayerTest, AnOutputSetExplicitlyGetsEverySound) {
  struct Counting final : Engine::IAudioOutput {
    explicit Counting(int& plays) : plays(plays) {}
    void Play(std::shared_ptr<const AudioClip>, float) override { ++plays; }
    // The counter lives in the test, because the player owns the output and the count is read
    // after the output is gone.
    int& plays;
  };
  int plays = 0;
  Engine::AudioPlayer::ClearPlayed();
  Engine::AudioPlayer::SetOutput(std::make_unique<Counting>(plays));
  Engine::AudioPlayer::Play(Engine::SoundEffects::Deal());
  // Releases the Counting object while plays still exists, and leaves no output behind for later
  // tests.
  Engine::AudioPlayer::SetOutput(nullptr);
  EXPECT_EQ(plays, 1);
  EXPECT_TRUE(Engine::AudioPlayer::Played().empty());
}

TEST(SdlAudioOutputTest, OpensADeviceAndTakesSounds) {
  // SDL's dummy driver stands in for a sound card, so the real device path runs without one.
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  // SDL reads the driver name from the environment when its audio starts, so the variable has to
  // be set before Open().
  Engine::SdlAudioOutput output;
  std::string error;
  ASSERT_TRUE(output.Open(error)) << error;
  output.Play(Engine::SoundEffects::CardOn(), 1.0f);
  ::unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
