// The win screen's landscape panel in desktop windows of every landscape shape: in a window squarer than
// 16:9 the grown figure and the three results stay inside the window; in 16:9 it keeps its layout.

#include "engine/runtime/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

#include "tests/app/RunningGame.h"
#include "tests/app/SavedGames.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

const std::string Panel = "EndGameCanvas/Landscape/SafeArea/Content/";

class WinScreenLayoutTest : public RunningGameTest {
 protected:
  const char* FolderPrefix() const override { return "win-screen-layout-test"; }

  // The game one move from a win, won in a window of the given size with the win screen up.
  void WinIn(int width, int height) {
    nlohmann::json prefs = {
        {"int", {{"SeedNumber", 77}, {"BackupSeedNumber", -1}, {"GameMoveCount", 90}}},
        {"float", nlohmann::json::object()},
        {"string", {{"ShadowBoardString", OneMoveFromAWin().dump()}, {"GameActionsString", R"({"gameActions":[]})"}}}};
    ASSERT_NO_FATAL_FAILURE(Launch(prefs.dump()));
    ASSERT_NO_FATAL_FAILURE(Resize(width, height));
    ASSERT_NO_FATAL_FAILURE(Play("tap Board/Tableaus/Tableau0/52\nwait 3\nuntil active EndGameCanvas 5\nframes 5\n"));
  }
  void Resize(int width, int height) {
    Play("resize " + std::to_string(width) + " " + std::to_string(height) + "\nframes 5\n");
  }

  static Engine::Rect OnScreen(const std::string& name) {
    Engine::GameObject* o = Engine::GameObject::Find(Panel + name);
    EXPECT_NE(o, nullptr) << name;
    std::optional<Engine::Rect> rect = o ? o->GetComponent<Engine::RectTransform>()->ScreenRect() : std::nullopt;
    EXPECT_TRUE(rect.has_value()) << name;
    return rect.value_or(Engine::Rect{});
  }
};

const std::vector<const char*> Parts = {"Top/SunBurst", "Top/King",   "Stats/Time", "Stats/Score",
                                        "Stats/Moves",  "Stats/Play", "Header"};

void ExpectInside(const Engine::Rect& r, int width, int height, const char* name) {
  constexpr float Slack = 0.5f;
  EXPECT_GE(r.x, -Slack) << name;
  EXPECT_GE(r.y, -Slack) << name;
  EXPECT_LE(r.x + r.width, width + Slack) << name;
  EXPECT_LE(r.y + r.height, height + Slack) << name;
}

// Windows squarer than 16:9 (4:3, 5:4, 1:1): the figure's area grows into the room above and the
// panel shrinks to the window's width, so nothing of it leaves the window; the figure still grows.
// The area itself, sized and scaled by the grown height, stands taller than it grows: down to 5:4 it
// stays inside too.
TEST_F(WinScreenLayoutTest, InAWindowSquarerThan16To9TheFigureAndTheResultsStayInside) {
  struct Case {
    int width, height;
    bool areaInside;
  };
  for (const Case& c : {Case{1280, 960, true}, Case{1024, 768, true}, Case{1440, 1080, true}, Case{1280, 1024, true},
                        Case{1000, 1000, false}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    ASSERT_NO_FATAL_FAILURE(WinIn(c.width, c.height));
    for (const char* name : Parts) { ExpectInside(OnScreen(name), c.width, c.height, name); }
    if (c.areaInside) { ExpectInside(OnScreen("Top"), c.width, c.height, "Top"); }
    // In 16:9 the sunburst is a quarter of the window's height across.
    EXPECT_GT(OnScreen("Top/SunBurst").height, c.height * 0.25f + 1.0f);
    // The results do not run into the figure's column.
    EXPECT_GT(OnScreen("Stats/Time").x, OnScreen("Top/SunBurst").x + OnScreen("Top/SunBurst").width);
    TearDown();
    SetUp();
  }
}

// A 16:9 window keeps the layout as drawn: the sunburst over the header on the left, the results on
// the right, in the places the 1920 × 1080 layout gives them. Resizing to 4:3 and back while the
// screen shows lays it out again each time.
TEST_F(WinScreenLayoutTest, A16To9WindowKeepsTheLayoutAndAResizeLaysItOutAgain) {
  ASSERT_NO_FATAL_FAILURE(WinIn(960, 540));
  const std::vector<std::pair<const char*, Engine::Rect>> expected = {
      {"Top/SunBurst", Engine::Rect{110, 260, 260, 260}},
      {"Stats/Time", Engine::Rect{490, 405, 440, 70}},
      {"Stats/Score", Engine::Rect{490, 320, 440, 70}},
      {"Stats/Moves", Engine::Rect{490, 235, 440, 70}}};
  auto expectDrawn = [&] {
    for (const auto& [name, rect] : expected) {
      SCOPED_TRACE(name);
      Engine::Rect r = OnScreen(name);
      EXPECT_NEAR(r.x, rect.x, 0.5f);
      EXPECT_NEAR(r.y, rect.y, 0.5f);
      EXPECT_NEAR(r.width, rect.width, 0.5f);
      EXPECT_NEAR(r.height, rect.height, 0.5f);
    }
  };
  {
    SCOPED_TRACE("960x540");
    expectDrawn();
  }
  ASSERT_NO_FATAL_FAILURE(Resize(1280, 960));
  {
    SCOPED_TRACE("resized to 1280x960");
    for (const char* name : Parts) { ExpectInside(OnScreen(name), 1280, 960, name); }
    ExpectInside(OnScreen("Top"), 1280, 960, "Top");
  }
  ASSERT_NO_FATAL_FAILURE(Resize(960, 540));
  {
    SCOPED_TRACE("back to 960x540");
    expectDrawn();
  }
}

// Turning the window while the win screen shows brings the results on the other orientation's panel as they
// were counted, with their record looks, not counted up from zero again; from the menu too.
TEST_F(WinScreenLayoutTest, TurningTheWindowShowsTheResultsAsCounted) {
  ASSERT_NO_FATAL_FAILURE(WinIn(540, 960));
  ASSERT_NO_FATAL_FAILURE(Play("wait 8\n"));
  auto value = [](const std::string& panel, const char* stat) {
    Engine::GameObject* o =
        Engine::GameObject::Find("EndGameCanvas/" + panel + "/SafeArea/Content/Stats/" + stat + "/Value");
    auto* label = o ? o->GetComponent<Engine::UI::Label>() : nullptr;
    return label ? label->GetText() : std::string("(not shown)");
  };
  const std::string time = value("Portrait", "Time"), score = value("Portrait", "Score"),
                    moves = value("Portrait", "Moves");
  ASSERT_EQ(moves, "91");
  ASSERT_NO_FATAL_FAILURE(Resize(960, 540));
  EXPECT_EQ(value("Landscape", "Time"), time);
  EXPECT_EQ(value("Landscape", "Score"), score);
  EXPECT_EQ(value("Landscape", "Moves"), moves);
  // Still so a while later: no count runs from zero meanwhile.
  ASSERT_NO_FATAL_FAILURE(Play("wait 0.5\n"));
  EXPECT_EQ(value("Landscape", "Moves"), moves);

  ASSERT_NO_FATAL_FAILURE(Play("tap EndGameCanvas/Landscape/SafeArea/Content/Stats/Play\nwait 1\n"));
  ASSERT_NE(Engine::GameObject::Find("EndGameCanvas/Landscape/SafeArea/Content/Menu/NewGame"), nullptr);
  ASSERT_NO_FATAL_FAILURE(Resize(540, 960));
  EXPECT_NE(Engine::GameObject::Find("EndGameCanvas/Portrait/SafeArea/Content/Stats/Play"), nullptr);
  EXPECT_EQ(value("Portrait", "Moves"), moves);
  EXPECT_EQ(value("Portrait", "Score"), score);
}

}  // namespace
