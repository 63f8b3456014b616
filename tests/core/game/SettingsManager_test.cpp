/*
 * Checks how seven on/off settings are kept as one text in the preferences, and how the draw-three
 * and animation helpers follow them. Changes go through UpdateSetting, which writes the text and
 * posts SettingUpdated; the helpers then hold the new state, and the fixture records each post
 * with the animation speed visible at that moment. Settings manager and helpers are singletons
 * that live on between tests, so the fixture reloads them from the preferences before each one.
 * After a direct write to the preferences, the tests must read the settings again.
 */
#include "core/game/SettingsManager.h"

#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/game/SettingAnimationHelper.h"
#include "core/game/SettingDraw3CardHelper.h"
#include "core/platform/SolitairePlayerPrefsKeys.h"
#include "engine/prefs/Preferences.h"
#include "engine/runtime/Application.h"
#include "tests/engine/platform/CapturedErrors.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The helpers register with the bus on first use; make sure that happened before we
    // listen, and start every test from the stored text of this test's preferences.
    SettingAnimationHelper::Instance();
    SettingDraw3CardHelper::Instance();
    Reload();
    // Added last, so the start-up work above leaves nothing in the recorded lists.
    SolitaireMessenger::AddListener(SolitaireMessengerEvents::SettingUpdated,
                                    Callback(this, &SettingsTest::OnSettingUpdated));
  }
  void TearDown() override {
    // This Callback is a new object, so it can match the registered one only by its target and
    // method. It has to be removed because the fixture is destroyed after every test while the bus
    // lives on.
    SolitaireMessenger::RemoveListener(SolitaireMessengerEvents::SettingUpdated,
                                       Callback(this, &SettingsTest::OnSettingUpdated));
  }

  // The order matters: both helpers derive their state from the settings manager, so it has to
  // read the stored text first.
  void Reload() {
    SettingsManager::Instance().ReadSettings();
    SettingAnimationHelper::Instance().UpdateCurrentAnimationSetting();
    SettingDraw3CardHelper::Instance().Update3CardSettingState();
  }

  void OnSettingUpdated(Setting setting, bool value) {
    _posted.emplace_back(setting, value);
    // Samples the speed during the post, which shows states that are gone by the time the test
    // looks. It depends on the animation helper having handled the same post earlier.
    _speedSeen.push_back(SettingAnimationHelper::Instance().CurrentAnimationSetting());
  }

  Engine::Application _app;
  std::vector<std::pair<Setting, bool>> _posted;
  std::vector<AnimationSetting> _speedSeen;
};

TEST_F(SettingsTest, StoredTextCases) {
  struct Case {
    const char* stored;
    bool expected[7];
  };
  // Character k belongs to setting k. In these texts '0' is off and another character is on,
  // missing places are off, and what follows the seventh character is ignored: "1111" sets the
  // first four only.
  constexpr Case cases[] = {
      {"", {false, false, false, false, false, false, false}},
      {"1000011", {true, false, false, false, false, true, true}},
      {"0000000", {false, false, false, false, false, false, false}},
      {"000000x", {false, false, false, false, false, false, true}},
      {"1111", {true, true, true, true, false, false, false}},
      {"00000011111", {false, false, false, false, false, false, true}},
      {"a0b0c0d", {true, false, true, false, true, false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    Engine::Preferences::SetString(SolitairePlayerPrefsKeys::Settings, c.stored);
    SettingsManager::Instance().ReadSettings();
    for (int k = 0; k < 7; ++k) {
      EXPECT_EQ(SettingsManager::Instance().GetSetting(static_cast<Setting>(k)), c.expected[k]) << k;
    }
  }
}

TEST_F(SettingsTest, ADamagedStoredTextIsSaidOnceAndTheDefaultsAreUsed) {
  CapturedErrors captured;
  std::vector<std::string>& errors = captured.lines;
  // These texts are refused as a whole, unlike "a0b0c0d" above, which is read place by place. Even
  // the 1 in "2147483647" switches nothing on.
  for (const char* stored : {"{not json", "99999999999999999999", "2147483647", "null", "true"}) {
    SCOPED_TRACE(stored);
    errors.clear();
    Engine::Preferences::SetString(SolitairePlayerPrefsKeys::Settings, stored);
    Reload();
    // The second reload finds the "0000000" that replaced the damaged text, so it has nothing to
    // report and the error count stays at 1.
    Reload();
    for (int k = 0; k < 7; ++k) { EXPECT_FALSE(SettingsManager::Instance().GetSetting(static_cast<Setting>(k))) << k; }
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Stored \"Settings\" is not a text of seven 0s and 1s; the default settings are used");
    EXPECT_EQ(Engine::Preferences::GetString(SolitairePlayerPrefsKeys::Settings), "0000000");
  }
}

TEST_F(SettingsTest, DefaultsWithNoStoredText) {
  Engine::Preferences::DeleteKey(SolitairePlayerPrefsKeys::Settings);
  Reload();
  EXPECT_FALSE(SettingDraw3CardHelper::Instance().Is3CardActive());
  // With both animation flags off the speed is Slow, so that is what a new player gets.
  EXPECT_EQ(SettingAnimationHelper::Instance().CurrentAnimationSetting(), AnimationSetting::Slow);
  EXPECT_FLOAT_EQ(SettingAnimationHelper::Instance().GetTargetAnimationDuration(), 0.12f);
  EXPECT_FALSE(SettingsManager::Instance().GetSetting(Setting::VolumeOn));
}

TEST_F(SettingsTest, UpdateWritesTheWholeTextAndPostsEvenWithoutChange) {
  SettingsManager::Instance().UpdateSetting(Setting::Draw3Card, true);
  // Draw3Card is the first character and VolumeOn the seventh; the other places are written too,
  // not only the changed one.
  EXPECT_EQ(Engine::Preferences::GetString(SolitairePlayerPrefsKeys::Settings), "1000000");
  SettingsManager::Instance().UpdateSetting(Setting::VolumeOn, true);
  EXPECT_EQ(Engine::Preferences::GetString(SolitairePlayerPrefsKeys::Settings), "1000001");
  // Same value as before: the text does not change, but listeners still get a post.
  SettingsManager::Instance().UpdateSetting(Setting::VolumeOn, true);
  EXPECT_EQ(_posted, (std::vector<std::pair<Setting, bool>>{
                         {Setting::Draw3Card, true}, {Setting::VolumeOn, true}, {Setting::VolumeOn, true}}));
  // No reload is needed here; the helper has followed the post by itself.
  EXPECT_TRUE(SettingDraw3CardHelper::Instance().Is3CardActive());
  SettingsManager::Instance().UpdateSetting(Setting::Draw3Card, false);
  EXPECT_FALSE(SettingDraw3CardHelper::Instance().Is3CardActive());
}

TEST_F(SettingsTest, SpeedChoiceFastAfterOffPostsTwiceWithSlowBetween) {
  SettingsManager& settings = SettingsManager::Instance();
  settings.UpdateSetting(Setting::NoAnimations, true);
  settings.UpdateSetting(Setting::FastAnimations, false);
  EXPECT_EQ(SettingAnimationHelper::Instance().CurrentAnimationSetting(), AnimationSetting::Off);
  // Forgets the posts of the preparation, so the lists hold only those of the choice that follows.
  _posted.clear();
  _speedSeen.clear();
  // Choosing Fast writes NoAnimations = false, then FastAnimations = true.
  settings.UpdateSetting(Setting::NoAnimations, false);
  // Slow in between comes from the order of the two writes: after the first, both flags are off.
  // Written the other way round, the speed would stay Off and then go straight to Fast.
  settings.UpdateSetting(Setting::FastAnimations, true);
  EXPECT_EQ(_posted.size(), 2u);
  EXPECT_EQ(_speedSeen, (std::vector<AnimationSetting>{AnimationSetting::Slow, AnimationSetting::Fast}));
  EXPECT_EQ(SettingAnimationHelper::Instance().GetAnimationSettingString(), "Fast");
}

TEST_F(SettingsTest, AnimationSpeedTable) {
  struct Case {
    bool noAnimations;
    bool fastAnimations;
    AnimationSetting speed;
    const char* name;
    float move;
    float halfFlip;
  };
  // NoAnimations outranks FastAnimations, so the last two rows give the same result.
  constexpr Case cases[] = {
      {false, false, AnimationSetting::Slow, "Slow", 0.12f, 0.066f},
      {false, true, AnimationSetting::Fast, "Fast", 0.066f, 0.033f},
      {true, false, AnimationSetting::Off, "Off", 0.0f, 0.0f},
      {true, true, AnimationSetting::Off, "Off", 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both flags are written in every round, so nothing carries over from the row before.
    SettingsManager::Instance().UpdateSetting(Setting::NoAnimations, c.noAnimations);
    SettingsManager::Instance().UpdateSetting(Setting::FastAnimations, c.fastAnimations);
    const SettingAnimationHelper& helper = SettingAnimationHelper::Instance();
    EXPECT_EQ(helper.CurrentAnimationSetting(), c.speed);
    // The index is the enumerator's own value, so reordering AnimationSetting changes it too.
    EXPECT_EQ(helper.GetAnimationSettingIndex(), static_cast<int>(c.speed));
    EXPECT_EQ(helper.GetAnimationSettingString(), c.name);
    EXPECT_FLOAT_EQ(helper.GetTargetAnimationDuration(), c.move);
    EXPECT_FLOAT_EQ(helper.GetOpenCardAnimationDuration(), c.halfFlip);
  }
}

}  // namespace
