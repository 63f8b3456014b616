/*
 * Checks how the statistics popup formats times, fills its two label columns from saved
 * preferences and resets them through a confirmation box. The fixture builds the popup inactive,
 * connects its fields and saves known numbers, so each test decides when activation makes the
 * labels fill. A reset travels from OnReset to the box, whose two buttons lead back to the panel,
 * with or without zeroed numbers. The saved preferences and the StatsKeeper singleton are the
 * state shared between the popup and the checks.
 */
#include "shell/settings/StatsPopup.h"

#include "core/game/StatsKeeper.h"
#include "engine/prefs/Preferences.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "shell/popups/DialogBox.h"
#include "tests/shell/settings/SettingsTestScene.h"

#include <string>
#include <vector>

namespace {

using Engine::GameObject;

// The best time has no hours field, so its minutes grow past 59: 3725 s is 62 * 60 + 5, giving
// "62:05", while the total splits it into "1:02:05". The first field is unpadded in both forms,
// and 360000 s shows that hours may reach three digits.
TEST(StatsTimeTextTest, BestAndTotalTimesPadAllButTheirFirstField) {
  struct Case {
    int seconds;
    const char* best;
    const char* total;
  };
  constexpr Case cases[] = {
      {0, "0:00", "0:00:00"},      {59, "0:59", "0:00:59"},          {60, "1:00", "0:01:00"},
      {65, "1:05", "0:01:05"},     {600, "10:00", "0:10:00"},        {3725, "62:05", "1:02:05"},
      {6000, "100:00", "1:40:00"}, {360000, "6000:00", "100:00:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(StatsPopup::FormattedBestTime(c.seconds), c.best);
    EXPECT_EQ(StatsPopup::FormattedTotalTime(c.seconds), c.total);
  }
}

class StatsPopupTest : public SettingsTestScene {
 protected:
  void SetUp() override {
    SettingsTestScene::SetUp();
    object = GameObject::Create("Stats", screen);
    // Stays inactive through the whole setup, because activation is what loads the labels.
    // Activated earlier, the popup would meet empty columns and unsaved numbers.
    object->SetActive(false);
    object->AddComponent<Engine::RectTransform>();
    popup = object->AddComponent<StatsPopup>();
    popup->_basePopUpPanel = Child("Panel")->GetGameObject();
    // Both columns need one label per statistic, since a column that is too short is not filled.
    for (int i = 0; i < StatsPopup::RowCount; ++i) {
      popup->_stats.push_back(Child("One"));
      popup->_stats3.push_back(Child("Three"));
    }
    GameObject* box = Child("Box")->GetGameObject();
    // Starts closed, so that a test can tell that OnReset opened it.
    box->SetActive(false);
    auto* dialog = box->AddComponent<DialogBox>();
    dialog->_acceptButton = Button(box, "Yes");
    dialog->_declineButton = Button(box, "No");
    popup->_areYouSurePopUp = dialog;
    // Two draw-one games with a win in 65 s and 95 moves, one draw-three game of 3725 s.
    Engine::Preferences::SetInt("GamePlayedAmountStat", 2);
    // The draw-three wins, best score, best moves and best duration are not saved here, and the
    // tests expect them to show as 0 or 0:00.
    Engine::Preferences::SetInt("GameWonAmountStat", 1);
    Engine::Preferences::SetInt("BestScoreStat", 640);
    Engine::Preferences::SetInt("BestMoveCountStat", 95);
    Engine::Preferences::SetInt("BestDurationStat", 65);
    Engine::Preferences::SetInt("TotalDurationStat", 130);
    Engine::Preferences::SetInt("GamePlayedAmount3Stat", 1);
    Engine::Preferences::SetInt("TotalDuration3Stat", 3725);
  }
  // Also serves for the panel and the box, where just the GameObject behind the label is used.
  Engine::UI::Label* Child(const char* name) {
    GameObject* o = GameObject::Create(name, object);
    o->AddComponent<Engine::RectTransform>();
    return o->AddComponent<Engine::UI::Label>();
  }
  Engine::UI::Button* Button(GameObject* parent, const char* name) {
    GameObject* o = GameObject::Create(name, parent);
    o->AddComponent<Engine::RectTransform>();
    return o->AddComponent<Engine::UI::Button>();
  }
  // Copies a column's texts in row order, so one comparison covers all rows and a failure prints
  // the whole column.
  static std::vector<std::string> Texts(const std::vector<Engine::UI::Label*>& column) {
    std::vector<std::string> texts;
    for (auto* label : column) { texts.push_back(label->GetText()); }
    return texts;
  }

  GameObject* object = nullptr;
  StatsPopup* popup = nullptr;
};

TEST_F(StatsPopupTest, ShowingThePopupReadsBothColumnsAfresh) {
  object->SetActive(true);
  // The rows run wins, games, score, moves, best time, total time. The saved 65 s becomes "1:05"
  // and 130 s becomes "0:02:10".
  EXPECT_EQ(Texts(popup->_stats), (std::vector<std::string>{"1", "2", "640", "95", "1:05", "0:02:10"}));
  EXPECT_EQ(Texts(popup->_stats3), (std::vector<std::string>{"0", "1", "0", "0", "0:00", "1:02:05"}));
  object->SetActive(false);
  // Changed while the popup is hidden, so the new value can reach the label only if the next
  // activation reads it again.
  Engine::Preferences::SetInt("GameWonAmountStat", 2);
  object->SetActive(true);
  EXPECT_EQ(popup->_stats[0]->GetText(), "2") << "nothing is cached between showings";
}

TEST_F(StatsPopupTest, DecliningTheResetKeepsEverythingAndAcceptingZeroesAllTwelve) {
  object->SetActive(true);
  app->Step();
  popup->OnReset();
  EXPECT_FALSE(popup->_basePopUpPanel->ActiveSelf()) << "the panel steps aside while the box asks";
  EXPECT_TRUE(popup->_areYouSurePopUp->GetGameObject()->ActiveSelf());
  popup->_areYouSurePopUp->_declineButton->OnClick().Invoke();
  EXPECT_TRUE(popup->_basePopUpPanel->ActiveSelf());
  EXPECT_FALSE(popup->_areYouSurePopUp->GetGameObject()->ActiveSelf());
  EXPECT_EQ(StatsKeeper::Instance().GamesPlayed(), 2);

  popup->OnReset();
  popup->_areYouSurePopUp->_acceptButton->OnClick().Invoke();
  EXPECT_TRUE(popup->_basePopUpPanel->ActiveSelf());
  // The popup was not reactivated after the accept, so accepting must rewrite the labels itself as
  // well as clear the saved numbers.
  EXPECT_EQ(Texts(popup->_stats), (std::vector<std::string>{"0", "0", "0", "0", "0:00", "0:00:00"}));
  EXPECT_EQ(Texts(popup->_stats3), (std::vector<std::string>{"0", "0", "0", "0", "0:00", "0:00:00"}));
  EXPECT_EQ(StatsKeeper::Instance().TotalTime3(), 0);
}

TEST_F(StatsPopupTest, AShortDrawOneColumnIsLeftAloneWhileTheOtherFills) {
  // Five labels are one short of the six rows. The "-" marks prove that none of the five is
  // written, rather than the first five being filled and the sixth skipped.
  popup->_stats.resize(5);
  for (auto* label : popup->_stats) { label->SetText("-"); }
  object->SetActive(true);
  EXPECT_EQ(Texts(popup->_stats), std::vector<std::string>(5, "-"));
  EXPECT_EQ(popup->_stats3[1]->GetText(), "1");
}

}  // namespace
