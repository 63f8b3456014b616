/*
 * A chosen background is followed from the tap, through the download from the test server, to the
 * sprite on the table and the toolbar colours. The fixture turns the outgoing messages into a text
 * log, so their order is checked along with their content. Two smaller tests cover the scale
 * factor and the preview of the default, which need no server.
 */
#include "customization/BackgroundCustomizationCoordinator.h"

#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "customization/BackgroundCustomizationManager.h"
#include "customization/ContentUpdateManager.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/customization/CustomizationTestSupport.h"

namespace {

using Events = SolitaireMessengerEvents;

class BackgroundCustomizationTest : public CustomizationTest {
 protected:
  BackgroundCustomizationTest() {
    SolitaireMessenger::AddListener(Events::UpdateToolbarColor,
                                    Callback<std::vector<int>>(this, &BackgroundCustomizationTest::OnToolbar));
    SolitaireMessenger::AddListener(Events::BackgroundCustomizationUpdateBackgroundType,
                                    Callback<>(this, &BackgroundCustomizationTest::OnShown));
  }
  // The number of colour parts is logged: 4 for a background with its own colours, 0 when the
  // defaults return.
  void OnToolbar(std::vector<int> colour) { messages.push_back("toolbar " + std::to_string(colour.size())); }
  void OnShown() { messages.push_back("shown"); }
  void Ready() {
    SetExperiments();
    // The background objects are built before the experiments arrive, so they are present when the
    // content starts up. The log is cleared last, which leaves out the messages sent during
    // startup.
    BuildBackground();
    ContentUpdateManager::Instance().Initialize();
    ExperimentsArrive();
    ASSERT_TRUE(Settle([] { return ContentUpdateManager::Instance().ContentManagerInitialized(); }));
    SettleAll();
    messages.clear();
  }
  std::vector<std::string> messages;
};

TEST_F(BackgroundCustomizationTest, AChosenBackgroundDownloadsAndShowsOnTheTableWithItsColours) {
  Ready();
  // The types are spelled out so that the literal travels as a std::string and not as a character
  // array.
  SolitaireMessenger::Broadcast<BackgroundType, std::string>(Events::BackgroundCustomizationBackgroundUseTapped,
                                                             BackgroundType::Themed, "Dusk");
  SolitaireMessenger::Broadcast<>(Events::BackgroundCustomizationBackgroundPanelHidden);
  // The atlas was pre-downloaded: the sprite is set inside the request, before the colours go out.
  SettleAll();
  EXPECT_EQ(messages, (std::vector<std::string>{"shown", "toolbar 4"}));
  ASSERT_TRUE(background->_table->GetSprite());
  EXPECT_EQ(background->_table->GetSprite()->Name(), "Dusk");
  EXPECT_EQ(background->SelectedBackgroundKey, "Dusk");
  EXPECT_EQ(background->ProgressKeeper().GetState("Dusk")->usedAmount, 1);
  // The selection counted as the first use, and a new game adds another while the background stays
  // chosen.
  NewGame();
  EXPECT_EQ(background->ProgressKeeper().GetState("Dusk")->usedAmount, 2);

  // The default: shown first, then the colours go back to their defaults.
  messages.clear();
  SolitaireMessenger::Broadcast<BackgroundType, std::string>(Events::BackgroundCustomizationBackgroundUseTapped,
                                                             BackgroundType::Default, "");
  SolitaireMessenger::Broadcast<>(Events::BackgroundCustomizationBackgroundPanelHidden);
  // There is no settling here: both messages for the default are sent before Broadcast returns.
  EXPECT_EQ(messages, (std::vector<std::string>{"shown", "toolbar 0"}));
  EXPECT_EQ(Engine::Preferences::GetString(BackgroundCustomizationCoordinator::CurrentKeyPref), "");
}

TEST_F(BackgroundCustomizationTest, ABackgroundWhoseSpriteIsMissingShowsTheDefaultAndKeepsTheChoice) {
  Ready();
  server.Content().RemoveKey("Backgrounds");
  // The new version makes the next check notice that the key is gone.
  server.Content().BumpVersion();
  ExperimentsArrive();
  SettleAll();
  messages.clear();
  background->SelectBackground(BackgroundType::Themed, "Sand");
  SettleAll();
  EXPECT_EQ(background->SelectedBackgroundType, BackgroundType::Default);
  EXPECT_EQ(messages, (std::vector<std::string>{"shown", "toolbar 0"}));
  // The stored key is still the player's choice although the default is on show.
  EXPECT_EQ(Engine::Preferences::GetString(BackgroundCustomizationCoordinator::CurrentKeyPref), "Sand");
}

TEST(BackgroundFit, TheFitFactorIsAtLeastOne) {
  struct Case {
    float spriteWidth;
    float screenWidth;
    bool tablet;
    float expected;
  };
  const Case cases[] = {
      {540, 540, false, 1}, {270, 540, false, 2},  {216, 540, false, 2},  // 2.5 rounds to even
      {216, 540, true, 3},  {2000, 540, false, 1}, {2000, 540, true, 1}, {0, 540, false, 1},
  };
  // 540 / 270 gives 2. For 540 / 216 = 2.5 a phone gets 2 and a tablet 3. 540 / 2000 is below one
  // and becomes 1, and a width of 0 also gives 1.
  for (const Case& c : cases) {
    EXPECT_EQ(BackgroundCustomizationCoordinator::FitFactor(c.spriteWidth, 100, 1, c.screenWidth, c.tablet), c.expected)
        << c.spriteWidth << " on " << c.screenWidth;
  }
}

TEST(BackgroundArt, ThePerspectivePreviewOfTheDefaultIsNoneWithoutALoad) {
  bool answered = false;
  BackgroundCustomizationManager::Instance().GetPreviewPerspectiveSprite("Default", [&](Engine::Render::SpritePtr s) {
    answered = true;
    EXPECT_FALSE(s);
  });
  // The callback must have run before the call returned, since nothing is pumped in between.
  EXPECT_TRUE(answered);
}

}  // namespace
