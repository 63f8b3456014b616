/*
 * Covers the missions tab: what a row shows for a mission, and how panel and rows react to
 * opening, collecting and skipping. Rows announce taps through the messenger, the mission state
 * changes at once, and the panel takes the new list over when the row's animation has ended. The
 * fixture builds one panel on the live mission list and one separate row that tests fill by hand.
 * The last test works on a row copied from a template, to check that the copy uses its own parts.
 */
#include "customization/missions/DailyMissionPanel.h"

#include "core/art/ArtLibrary.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "customization/missions/DailyMissionCell.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingListView.h"
#include "tests/customization/missions/MissionSceneSupport.h"

#include <gtest/gtest.h>

namespace {

using Events = SolitaireMessengerEvents;

// Builds a mission of grade D whose parameter equals its target, so a case needs to name just what
// the row displays.
DailyMissionData Mission(const std::string& code, int current, int target, std::vector<DailyMissionReward> rewards,
                         bool collected = false) {
  DailyMissionData mission;
  mission.code = code;
  mission.descriptionKey = "key" + code;
  mission.dailyMissionParameter = {"D", target};
  mission.dailyMissionRewards = std::move(rewards);
  mission.dailyMissionProgress = {current, target};
  mission.isRewardCollected = collected;
  return mission;
}

// Has the first day's missions in place before the panel is added, so the panel finds a list. The
// row is not part of that panel's list and shows whatever mission a test gives it.
class DailyMissionPanelTest : public MissionSceneTest {
 protected:
  DailyMissionPanelTest() {
    UsableConfiguration();
    Build();
    ExperimentsArrive();
    Reply(UnixTime(2021, 3, 10, 12));
    Engine::GameObject* object = Engine::GameObject::Create("Panel");
    object->SetTag(DailyMissionPanel::Tag);
    panel = object->AddComponent<DailyMissionPanel>();
    // The row gets its buttons as bare objects after it is created. Later UpdateCell calls switch
    // these on and off.
    cell = Engine::GameObject::Create("Row")->AddComponent<DailyMissionCell>();
    // The row's buttons and its completed mark, so what it shows can be read off the objects.
    cell->_skipButton = Engine::GameObject::Create("Skip");
    cell->_inactiveCollectButton = Engine::GameObject::Create("InactiveCollect");
    cell->_collectButton = Engine::GameObject::Create("Collect")->AddComponent<Engine::UI::Button>();
    cell->_completedContainer = Engine::GameObject::Create("Completed");
  }
  bool ShowsSkip() const { return cell->_skipButton->ActiveSelf(); }
  bool ShowsCollect() const { return cell->_collectButton->GetGameObject()->ActiveSelf(); }
  // Separate from ShowsCollect, since a button can be visible without reacting to taps.
  bool CollectResponds() const { return cell->_collectButton->Interactable(); }
  bool ShowsInactiveCollect() const { return cell->_inactiveCollectButton->ActiveSelf(); }
  bool ShowsCompleted() const { return cell->_completedContainer->ActiveSelf(); }
  DailyMissionPanel* panel = nullptr;
  DailyMissionCell* cell = nullptr;
};

// In each case exactly one of skip, collect, inactive collect and the completed mark is shown. An
// open mission can be skipped, except the complete-all one, which shows the inactive button. A
// finished one can be collected until its reward has been taken.
TEST_F(DailyMissionPanelTest, ARowShowsItsRewardsProgressAndTheRightButton) {
  struct Case {
    const char* name;
    DailyMissionData mission;
    std::vector<std::string> rewards;
    std::string progress;
    float fill;
    bool skip, collect, inactive, completed;
  };
  const Case cases[] = {
      {"one hint reward, open",
       Mission("W", 1, 4, {{"Hint", 2, ""}}),
       {"Hint x2"},
       "1/4",
       0.25f,
       true,
       false,
       false,
       false},
      {"two rewards, finished",
       Mission("W", 2, 2, {{"Shuffle", 1, ""}, {"Deck", 3, "k"}}),
       {" x1", " x3"},
       "2/2",
       1.0f,
       false,
       true,
       false,
       false},
      {"durability alone",
       Mission("DD", 0, 1, {{"Background", 1, "b"}}),
       {"Durability x1"},
       "0/1",
       0.0f,
       true,
       false,
       false,
       false},
      {"complete-all, open",
       Mission("C", 1, 3, {{"Hint", 1, ""}}),
       {"Hint x1"},
       "1/3",
       1.0f / 3,
       false,
       false,
       true,
       false},
      {"collected", Mission("P", 1, 1, {{"Hint", 1, ""}}, true), {"Hint x1"}, "1/1", 1.0f, false, false, false, true},
      {"a target of 0 is full and collectable once",
       Mission("P", 0, 0, {{"Hint", 1, ""}}),
       {"Hint x1"},
       "0/0",
       1.0f,
       false,
       true,
       false,
       false},
      {"a target of 0 once collected",
       Mission("P", 0, 0, {{"Hint", 1, ""}}, true),
       {"Hint x1"},
       "0/0",
       1.0f,
       false,
       false,
       false,
       true},
  };
  // One row is used for all cases, so UpdateCell must also hide what the case before had shown.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cell->UpdateCell(c.mission);
    EXPECT_EQ(cell->RewardTexts(), c.rewards);
    EXPECT_EQ(cell->ProgressText(), c.progress);
    // The fraction is current step by target, so 1 of 4 gives 0.25. A target of 0 counts as full
    // and gives 1 without a division.
    EXPECT_FLOAT_EQ(cell->FillFraction(), c.fill);
    EXPECT_EQ(ShowsSkip(), c.skip);
    EXPECT_EQ(ShowsCollect(), c.collect);
    EXPECT_EQ(CollectResponds(), c.collect);
    EXPECT_EQ(ShowsInactiveCollect(), c.inactive);
    EXPECT_EQ(ShowsCompleted(), c.completed);
  }
}

TEST_F(DailyMissionPanelTest, OpeningTheTabCountsItsMissionAndHoldsNotificationsBack) {
  EXPECT_EQ(DailyMissionPanel::MainPanel(), panel);
  EXPECT_EQ(panel->MissionList(), Missions());
  panel->Open();
  // The first of two hint uses is counted while the tab is open, and the panel's list follows it,
  // but no toast is queued.
  Post(Events::DailyMissionHintUsed);
  EXPECT_FALSE(toast->IsShowing());
  EXPECT_EQ(panel->MissionList(), Missions());
  panel->Close();
  Post(Events::DailyMissionHintUsed);
  // The second use completes the mission at 2 / 2. The banner shows at once because the first use
  // left nothing in the queue.
  EXPECT_TRUE(banner->IsShowing());
}

// The reward is paid on the tap, but the panel keeps its old list while the row animates. A reload
// in between would redraw the row in the middle of its animation.
TEST_F(DailyMissionPanelTest, ARowCollectPaysAndTheListReloadsOnlyAfterItsAnimation) {
  Post(Events::FirstMoveSubmitted);  // "P" of the start missions is done
  // A copy, so it still holds the uncollected state after the tap has changed the live list.
  const DailyMissionData play = Missions()[1];
  ASSERT_EQ(play.code, "P");
  ASSERT_TRUE(play.IsComplete());
  cell->UpdateCell(play);
  ASSERT_TRUE(CollectResponds());
  const int reloads = panel->ReloadCount();
  cell->OnCollectButtonTapped();
  // The second tap must neither pay again nor start another animation; the reload count below
  // rises by exactly one.
  cell->OnCollectButtonTapped();
  EXPECT_TRUE(Missions()[1].isRewardCollected);
  EXPECT_TRUE(panel->CellAnimationActive());
  EXPECT_EQ(panel->ReloadCount(), reloads);
  EXPECT_FALSE(panel->MissionList()[1].isRewardCollected);
  // The animation ends between 3.3 and 3.5 s, and the reload comes with its end.
  Wait(3.3f);
  EXPECT_TRUE(panel->CellAnimationActive());
  Wait(0.2f);
  EXPECT_FALSE(panel->CellAnimationActive());
  EXPECT_EQ(panel->ReloadCount(), reloads + 1);
  EXPECT_TRUE(panel->MissionList()[1].isRewardCollected);
  EXPECT_TRUE(ShowsCompleted());
  EXPECT_FALSE(CollectResponds());
}

// The tap just sends out a request that carries the row's mission. Replacing the mission is left
// to whoever answers the request.
TEST_F(DailyMissionPanelTest, TheSkipButtonAsksForTheVideoWithItsMission) {
  std::vector<DailyMissionData> asked;
  SolitaireMessenger::AddListener(Events::DailyMissionStartRewardedAdFlow,
                                  Callback<DailyMissionData>(this, [&](DailyMissionData m) { asked.push_back(m); }));
  cell->UpdateCell(Missions()[2]);
  cell->OnSkipButtonTapped();
  EXPECT_EQ(asked, std::vector<DailyMissionData>{Missions()[2]});
}

TEST_F(DailyMissionPanelTest, ARowCopiedFromItsTemplateShowsOneRewardGroupAndItsOwnSkipButtonAsksForTheVideo) {
  // The template: three reward groups of one, two and three slots, a skip button with its watch button.
  Engine::GameObject* row = Engine::GameObject::Create("Template");
  // The template stays inactive, so the copy made from it has to be switched on before it is used.
  row->SetActive(false);
  auto* rowTemplate = row->AddComponent<DailyMissionCell>();
  for (int slots = 1; slots <= 3; ++slots) {
    Engine::GameObject* group = Engine::GameObject::Create("Group" + std::to_string(slots), row);
    rowTemplate->_rewardGroups.push_back(group);
    // The image list must match the group with the same number of slots, as a row with n rewards
    // fills the images of group n.
    auto& images = slots == 1 ? rowTemplate->_rewardImages1
                              : (slots == 2 ? rowTemplate->_rewardImages2 : rowTemplate->_rewardImages3);
    for (int i = 0; i < slots; ++i) {
      images.push_back(Engine::GameObject::Create("Icon", group)->AddComponent<Engine::UI::Image>());
    }
  }
  Engine::GameObject* skip = Engine::GameObject::Create("Skip", row);
  rowTemplate->_skipButton = skip;
  rowTemplate->_skipWatchButton = Engine::GameObject::Create("Watch", skip)->AddComponent<Engine::UI::Button>();
  rowTemplate->_hintSprite = ArtLibrary::Instance().GetSprite("UI", "icon_hint");
  rowTemplate->_shuffleSprite = ArtLibrary::Instance().GetSprite("UI", "icon_shuffle");
  rowTemplate->_deckSprite = ArtLibrary::Instance().GetSprite("UI", "icon_cards");
  // If both names gave the same sprite, the icon checks below could not tell a hint from a deck.
  ASSERT_NE(rowTemplate->_hintSprite, rowTemplate->_deckSprite);

  DailyMissionCell* copy = Engine::GameObject::Instantiate(rowTemplate);
  copy->GetGameObject()->SetActive(true);
  Step();
  // The copy must point at its own button. If it still pointed at the template's, a tap on the
  // copy would go unanswered or reach the wrong row.
  ASSERT_NE(copy->_skipWatchButton, rowTemplate->_skipWatchButton);
  // Reads the groups of the copy in the order of their slot counts, so two rewards give false,
  // true, false.
  auto shownGroups = [&] {
    std::vector<bool> shown;
    for (Engine::GameObject* group : copy->_rewardGroups) { shown.push_back(group->ActiveSelf()); }
    return shown;
  };
  // A deck reward without a key keeps the deck icon; one whose art is not in the content shows none.
  copy->UpdateCell(Mission("W", 0, 2, {{"Deck", 1, ""}, {"Hint", 2, ""}}));
  EXPECT_EQ(shownGroups(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(copy->_rewardImages2[0]->GetSprite(), rowTemplate->_deckSprite);
  EXPECT_EQ(copy->_rewardImages2[1]->GetSprite(), rowTemplate->_hintSprite);
  copy->UpdateCell(Mission("W", 0, 2, {{"Deck", 1, "NoSuchDeck"}, {"Hint", 2, ""}}));
  // A frame passes before the image is checked, so the row has had its update.
  Step();
  EXPECT_EQ(copy->_rewardImages2[0]->GetSprite(), nullptr);
  // Missing art turns the image off as well, so no blank picture is left in the slot.
  EXPECT_FALSE(copy->_rewardImages2[0]->Enabled());
  // Going from two rewards to one must hide the second group again and not just show the first.
  copy->UpdateCell(Mission("W", 0, 2, {{"Shuffle", 1, ""}}));
  EXPECT_EQ(shownGroups(), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(copy->_rewardImages1[0]->GetSprite(), rowTemplate->_shuffleSprite);

  std::vector<DailyMissionData> asked;
  SolitaireMessenger::AddListener(Events::DailyMissionStartRewardedAdFlow,
                                  Callback<DailyMissionData>(this, [&](DailyMissionData m) { asked.push_back(m); }));
  // Fires the button's own click event instead of calling the handler, so the link between button
  // and row is tested too. Exactly one request may arrive, carrying the copy's mission.
  copy->_skipWatchButton->OnClick().Invoke();
  EXPECT_EQ(asked, std::vector<DailyMissionData>{copy->Mission()});
}

}  // namespace
