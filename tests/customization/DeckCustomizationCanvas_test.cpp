/*
 * Drives the customization screen as a player would, by opening a tab, clicking card buttons and
 * closing, and checks the result on the deck and background coordinators behind it. The fixture
 * builds both coordinators, then the canvas, and brings content up either from the loopback server
 * or without experiments. Taps only record a choice; closing the screen applies it, after which
 * the art still has to download, so the tests settle before they look at the outcome.
 */
#include "customization/DeckCustomizationCanvas.h"

#include "app/scenes/CustomizationScreenBuilder.h"

#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "customization/BackgroundCustomizationCoordinator.h"
#include "customization/BackgroundPreviewPanel.h"
#include "customization/ContentUpdateManager.h"
#include "customization/DeckCustomizationCoordinator.h"
#include "customization/DeckCustomizationManager.h"
#include "engine/prefs/Preferences.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "tests/customization/CustomizationTestSupport.h"
#include "tools/loopback/ContentService.h"
#include "ui/RewardedAdButton.h"

namespace {

using Events = SolitaireMessengerEvents;

class CanvasTest : public CustomizationTest {
 protected:
  // Coordinators come first, then the canvas and a frame, and content starts last, so everything
  // is in place when the experiments are announced. A failed ASSERT in here leaves only this
  // helper, not the calling test.
  void Build(bool online) {
    // With a durability limit of 1 a single choice uses an item up, which the worn-out card below
    // relies on.
    if (online) { SetExperiments(/*durabilityLimit=*/1); }
    BuildDeck();
    BuildBackground();
    canvas = CustomizationScreenBuilder::Build();
    app.StepFrames(1);
    ContentUpdateManager::Instance().Initialize();
    if (online) {
      ExperimentsArrive();
      ASSERT_TRUE(Settle([] { return ContentUpdateManager::Instance().ContentManagerInitialized(); }));
    }
    SettleAll();
  }
  // Names of the cards on the open tab, in order.
  std::vector<std::string> Items() {
    app.StepFrames(1);  // replaced cards leave at the end of the frame
    std::vector<std::string> names;
    Engine::Transform* list = canvas->_list;
    for (int i = 0; i < list->ChildCount(); ++i) {
      Engine::GameObject* item = list->GetChild(i)->GetGameObject();
      // Inactive children are skipped, so the lists compared in the tests hold just the rows that
      // are switched on.
      if (item->ActiveSelf()) { names.push_back(item->Name()); }
    }
    return names;
  }
  // Gives null both when no object is found at the path and when the object has no button; the
  // tests use that to show that a card does not offer an action.
  Engine::UI::Button* ButtonOf(const std::string& item, const char* name) {
    Engine::GameObject* object =
        Engine::GameObject::Find("CustomizationCanvas/Panel/Viewport/List/" + item + "/" + name);
    return object ? object->GetComponent<Engine::UI::Button>() : nullptr;
  }
  DeckCustomizationCanvas* canvas = nullptr;
};

TEST_F(CanvasTest, TheTabsListTheBuiltInItemsThenTheCatalogueAndAChoiceAppliesWhenTheScreenCloses) {
  Build(/*online=*/true);
  DeckCustomizationCanvas::Open(0);
  // Portrait: the list ends with the coming-soon row.
  EXPECT_EQ(Items(), (std::vector<std::string>{"Item_NormalBig", "Item_NormalSmall", "Item_Royals", "Item_Ocean",
                                               "Item_Ember", "ComingSoon"}));
  ASSERT_TRUE(ButtonOf("Item_Ocean", "UseButton"));
  ButtonOf("Item_Ocean", "UseButton")->Click();
  EXPECT_EQ(DeckCustomizationManager::Instance().deckType, DeckType::NormalBig);  // only recorded
  // Switches tabs with the screen still open, so the deck choice stays pending while a background
  // is chosen too; the one close below applies both.
  canvas->Show(1);
  EXPECT_EQ(Items(), (std::vector<std::string>{"Item_Default", "Item_Meadow", "Item_Dusk", "Item_Sand", "ComingSoon"}));
  ButtonOf("Item_Sand", "UseButton")->Click();
  canvas->HandleBackButton();
  EXPECT_FALSE(canvas->IsShown());
  // The deck turns themed only some time after the close, so the test waits for it before reading
  // the keys.
  ASSERT_TRUE(Settle([] { return DeckCustomizationManager::Instance().deckType == DeckType::Themed; }));
  EXPECT_EQ(DeckCustomizationManager::Instance().DeckKey, "Ocean");
  EXPECT_EQ(background->SelectedBackgroundKey, "Sand");

  // Worn out by the choice (durability 1): the card offers the video instead of its use button.
  DeckCustomizationCanvas::Open(0);
  // Called for the frame it steps, which lets replaced cards leave before the button lookup; the
  // names are not used.
  Items();
  EXPECT_FALSE(ButtonOf("Item_Ocean", "UseButton"));
  NewGame();
  DeckCustomizationCanvas::Open(0);
  canvas->Show(0);
  Items();
  // The rewarded-ad button, whose faces follow the video's readiness.
  Engine::GameObject* watch =
      Engine::GameObject::Find("CustomizationCanvas/Panel/Viewport/List/Item_Ocean/WatchButton");
  ASSERT_NE(watch, nullptr);
  EXPECT_NE(watch->GetComponent<RewardedAdButton>(), nullptr);
}

TEST_F(CanvasTest, OfflineEveryItemIsListedAndAThemedOneWaitsForItsArtWithItsLoadingFace) {
  // Must be stored before Build: the fixture's constructor has wiped the preferences, and with no
  // experiments set this backup is where the deck catalogue comes from.
  Engine::Preferences::SetString("DeckCustomizationBackupData", Loopback::ContentService::DecksCatalogue());
  Engine::Preferences::SetString(ContentUpdateManager::EndpointKey, "http://127.0.0.1:9");
  Build(/*online=*/false);
  // Creates the progress states from the backup catalogue directly, as no experiments arrive in
  // this test to have them merged.
  deck->ProgressKeeper().UpdateProgress(*deck->Catalogue);
  DeckCustomizationCanvas::Open(0);
  EXPECT_EQ(Items(), (std::vector<std::string>{"Item_NormalBig", "Item_NormalSmall", "Item_Royals", "Item_Ocean",
                                               "Item_Ember", "ComingSoon"}));
  // Just the three catalogue decks are checked; the two normal decks are built in and have no art
  // to wait for.
  for (const char* item : {"Item_Royals", "Item_Ocean", "Item_Ember"}) {
    SCOPED_TRACE(item);
    Engine::GameObject* loading =
        Engine::GameObject::Find("CustomizationCanvas/Panel/Viewport/List/" + std::string(item) + "/Loading");
    ASSERT_NE(loading, nullptr);
    EXPECT_TRUE(loading->ActiveSelf());
  }
  canvas->Show(1);
  // A backup was stored for decks but none for backgrounds, so this tab has the built-in item and
  // the closing row.
  EXPECT_EQ(Items(), (std::vector<std::string>{"Item_Default", "ComingSoon"}));
}

TEST_F(CanvasTest, ThePreviewShowsTheBackgroundAndItsUseButtonRecordsTheChoice) {
  Build(/*online=*/true);
  DeckCustomizationCanvas::Open(1);
  Items();
  ASSERT_TRUE(ButtonOf("Item_Meadow", "PreviewButton"));
  ButtonOf("Item_Meadow", "PreviewButton")->Click();
  // The click starts loading the full picture; it has to arrive before the sprite can be checked.
  SettleAll();
  ASSERT_TRUE(canvas->_preview->IsShown());
  ASSERT_TRUE(canvas->_preview->_background->GetSprite());
  EXPECT_EQ(canvas->_preview->_background->GetSprite()->Name(), "Meadow");
  // Closes the preview but not the screen. The choice is still just recorded at this point and
  // takes effect with the Hide below.
  canvas->_preview->Use();
  EXPECT_FALSE(canvas->_preview->IsShown());
  canvas->Hide();
  SettleAll();
  EXPECT_EQ(background->SelectedBackgroundKey, "Meadow");
}

}  // namespace
