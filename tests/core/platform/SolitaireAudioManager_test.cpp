/*
 * The manager's play calls are checked along two paths, first with counting sources plugged into
 * its fields and then with generated sounds that the audio player records by name. On both paths
 * the shared VolumeOn setting decides whether a call is heard. That setting and the played list
 * outlive a single manager, so the tests set or clear them around their checks.
 */
#include "core/platform/SolitaireAudioManager.h"

#include "core/game/SettingsManager.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"

#include <gtest/gtest.h>

namespace {

struct CountingSource final : IAudioSource {
  void Play() override { ++plays; }
  int plays = 0;
};

TEST(SolitaireAudioManagerTest, SoundsPlayOnlyWithTheVolumeOn) {
  Engine::Application app;
  SettingsManager::Instance().ReadSettings();
  CountingSource on, off, draw, deal, win;
  SolitaireAudioManager manager;
  manager._cardOnAudioSource = &on;
  manager._cardOffAudioSource = &off;
  manager._cardDrawAudioSource = &draw;
  manager._dealAudioSource = &deal;
  manager._winAudioSource = &win;

  SettingsManager::Instance().UpdateSetting(Setting::VolumeOn, false);
  manager.PlayCardOnAudio();
  manager.PlayWinAudio();
  // The sum is 0 only if neither source was played, since the counts never go down.
  EXPECT_EQ(on.plays + win.plays, 0);

  SettingsManager::Instance().UpdateSetting(Setting::VolumeOn, true);
  manager.PlayCardOnAudio();
  manager.PlayCardOffAudio();
  manager.PlayCardDrawAudio();
  manager.PlayDealAudio();
  manager.PlayWinAudio();
  // Still 1 after two calls, so the muted call was dropped and not held back until the volume came
  // on.
  EXPECT_EQ(on.plays, 1);
  EXPECT_EQ(off.plays, 1);
  EXPECT_EQ(draw.plays, 1);
  EXPECT_EQ(deal.plays, 1);
  EXPECT_EQ(win.plays, 1);
}

TEST(SolitaireAudioManagerTest, GeneratedSoundsAreRecordedInHeadlessRuns) {
  Engine::Application app;
  SettingsManager::Instance().ReadSettings();
  Engine::GameObject* object = Engine::GameObject::Create("Audio");
  // The tag is set because the manager is fetched through MainAudioManager below, not through this
  // object.
  object->SetTag(SolitaireAudioManager::Tag);
  object->AddComponent<SolitaireAudioManager>()->UseGeneratedSounds();
  SolitaireAudioManager* manager = SolitaireAudioManager::MainAudioManager();
  ASSERT_NE(manager, nullptr);
  Engine::AudioPlayer::ClearPlayed();

  manager->PlayCardOnAudio();
  EXPECT_TRUE(Engine::AudioPlayer::Played().empty()) << "sound is off by default";

  SettingsManager::Instance().UpdateSetting(Setting::VolumeOn, true);
  manager->PlayCardOnAudio();
  manager->PlayCardOffAudio();
  manager->PlayCardDrawAudio();
  manager->PlayDealAudio();
  manager->PlayWinAudio();
  EXPECT_EQ(Engine::AudioPlayer::Played(), (std::vector<std::string>{"CardOn", "CardOff", "CardDraw", "Deal", "Win"}));
  SettingsManager::Instance().UpdateSetting(Setting::VolumeOn, false);
  Engine::AudioPlayer::ClearPlayed();
}

}  // namespace
