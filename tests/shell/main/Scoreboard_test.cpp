/*
 * Drives a Scoreboard with three labels in a running Application and checks the text, scale and
 * tint it gives them. The fixture builds the canvas, hands the labels to the board and steps once.
 * The tests then reach the board three ways: by direct calls with seconds, score and moves,
 * through SettingsManager changes, and through a colour broadcast on SolitaireMessenger. Settings
 * live in a shared instance, so a changed one has to be put back.
 */
#include "shell/main/Scoreboard.h"

#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/game/SettingsManager.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Engine::GameObject;

class ScoreboardTest : public ::testing::Test {
 protected:
  ScoreboardTest() {
    app = std::make_unique<Engine::Application>();
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Engine::RectTransform>();
    canvas->AddComponent<Engine::UI::Canvas>();
    object = GameObject::Create("Scoreboard", canvas);
    object->AddComponent<Engine::RectTransform>();
    time = Line("Time");
    score = Line("Score");
    moves = Line("Moves");
    board = object->AddComponent<Scoreboard>();
    board->TimeText = time;
    board->ScoreText = score;
    board->MoveText = moves;
    // The labels are assigned before this first step, so whatever the board does during it already
    // finds them.
    app->Step();
  }
  ~ScoreboardTest() override {
    // The fixture's own app goes away with the test but the settings instance is shared, so a test
    // that stops while the board is hidden must not leave it hidden for the next one.
    SettingsManager::Instance().UpdateSetting(Setting::HideScoreboard, false);
    app.reset();
  }
  Engine::UI::Label* Line(const char* name) {
    GameObject* o = GameObject::Create(name, object);
    o->AddComponent<Engine::RectTransform>();
    return o->AddComponent<Engine::UI::Label>();
  }
  std::unique_ptr<Engine::Application> app;
  GameObject* object = nullptr;
  Engine::UI::Label *time = nullptr, *score = nullptr, *moves = nullptr;
  Scoreboard* board = nullptr;
};

TEST_F(ScoreboardTest, TheTimeLineSwitchesTemplatesAtAnHourAndShowsDaysFromADay) {
  struct Case {
    int seconds;
    const char* text;
  };
  // 425 s is 7 * 60 + 5, hence 07:05. From 3600 s the line has hours, minutes and seconds: 3725 s
  // is 1 h 2 min 5 s. From 86400 s the three fields are days, hours and minutes, so exactly one
  // day reads 01:00:00, the same text as one hour.
  constexpr Case cases[] = {
      {0, "Time 00:00"},        {59, "Time 00:59"},      {425, "Time 07:05"},      {3599, "Time 59:59"},
      {3600, "Time 01:00:00"},  {3725, "Time 01:02:05"}, {86399, "Time 23:59:59"}, {86400, "Time 01:00:00"},
      {90061, "Time 01:01:01"}, {59, "Time 00:59"},  // back to the short template after a long one
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    board->UpdateDuration(c.seconds);
    EXPECT_EQ(time->GetText(), c.text);
  }
}

TEST_F(ScoreboardTest, AForeignPlaceholderInTheTemplateGivesThePlainDuration) {
  // The lone & after the word is a fifth placeholder where the short form has four. The whole
  // template is then dropped, the word included, and only the duration remains.
  std::string text = "Zeit & &&:&&";
  Scoreboard::WriteDuration(text, Scoreboard::FindPlaceholders(text), 425, false);
  EXPECT_EQ(text, "07:05");
}

TEST_F(ScoreboardTest, ScoreAndMovesFollowTheirFormats) {
  board->UpdateScoreboard(61, 120, 7);
  EXPECT_EQ(time->GetText(), "Time 01:01");
  EXPECT_EQ(score->GetText(), "Score: 120");
  EXPECT_EQ(moves->GetText(), "Moves: 7");
}

TEST_F(ScoreboardTest, HidingTheScoreboardScalesItToNothingAndOtherSettingsChangeNothing) {
  SettingsManager::Instance().UpdateSetting(Setting::SmallCards, true);
  EXPECT_FLOAT_EQ(object->GetTransform()->LocalScale().x, 1);
  SettingsManager::Instance().UpdateSetting(Setting::HideScoreboard, true);
  EXPECT_FLOAT_EQ(object->GetTransform()->LocalScale().x, 0);
  SettingsManager::Instance().UpdateSetting(Setting::HideScoreboard, false);
  EXPECT_FLOAT_EQ(object->GetTransform()->LocalScale().y, 1);
  // The destructor restores only HideScoreboard, so this setting is put back here.
  SettingsManager::Instance().UpdateSetting(Setting::SmallCards, false);
}

TEST_F(ScoreboardTest, ThreeColourValuesTintTheLinesAndFewerRestoreWhite) {
  // Channels arrive as 0 to 255 and become 0 to 1, with alpha 1: {255, 0, 0} gives {1, 0, 0, 1}.
  SolitaireMessenger::Broadcast<std::vector<int>>(SolitaireMessengerEvents::UpdateScoreboardColor, {255, 0, 0});
  EXPECT_EQ(score->GetColor(), (Engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(time->GetColor(), (Engine::Color{1, 0, 0, 1}));
  SolitaireMessenger::Broadcast<std::vector<int>>(SolitaireMessengerEvents::UpdateScoreboardColor, {10, 20});
  EXPECT_EQ(moves->GetColor(), Engine::Color::White());
}

}  // namespace
