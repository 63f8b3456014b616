/*
 * Drives an EndGameStat through simulated frames and checks the text and images it shows while a
 * number counts up. The fixture builds one row with a caption, a value and record images, links
 * them to the component by hand and steps a frame before each test body. Tests then call
 * UpdateStat, let time pass with Seconds and read the label back. The record tests also count
 * OnHighScoreAnimationStart calls, since a record must announce itself exactly once however its
 * count ends.
 */
#include "shell/win/EndGameStat.h"

#include "engine/resources/Localization.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Type = EndGameStat::StatDataType;

class EndGameStatTest : public ::testing::Test {
 protected:
  EndGameStatTest() {
    app = std::make_unique<Engine::Application>();
    GameObject* row = GameObject::Create("Row");
    row->AddComponent<RectTransform>();
    auto label = [&](const char* name) {
      GameObject* o = GameObject::Create(name, row);
      o->AddComponent<RectTransform>();
      return o->AddComponent<Engine::UI::Label>();
    };
    auto image = [&](const char* name) {
      GameObject* o = GameObject::Create(name, row);
      o->AddComponent<RectTransform>();
      return o->AddComponent<Engine::UI::Image>();
    };
    stat = row->AddComponent<EndGameStat>();
    stat->_contentText = label("Caption");
    stat->_valueText = label("Value");
    stat->_key = "Score";
    stat->_bestKey = "BestScore";
    stat->_bestBackground = image("BestBackground");
    stat->_bestIncreaseImage = image("Increase");
    stat->_bestIcon = image("BestIcon");
    stat->_icon = image("Icon");
    app->Step();
  }
  ~EndGameStatTest() override { app.reset(); }

  // Counts 60 frames to a second and rounds to the nearest frame, so 1.1 gives 66 even if the
  // float product lands just under it.
  void Seconds(float s) { app->StepFrames(static_cast<int>(s * 60.0f + 0.5f)); }
  std::string Value() const { return stat->_valueText->GetText(); }
  bool RecordLook() const { return stat->_bestBackground->GetGameObject()->ActiveSelf(); }

  std::unique_ptr<Engine::Application> app;
  EndGameStat* stat = nullptr;
};

// GetConvertedString is static and needs no scene. 65 splits into 1 minute and 5 seconds; a type
// outside the enum gives an empty text.
TEST(EndGameStatText, ConvertedStringsOfEachType) {
  struct Case {
    int value;
    Type type;
    const char* text;
  };
  const Case cases[] = {
      {0, Type::Int, "0"},
      {515, Type::Int, "515"},
      {0, Type::Time, "00:00"},
      {65, Type::Time, "01:05"},
      // Only a measure of width: minutes run on past the hour here.
      {3725, Type::Time, "62:05"},
      {5, static_cast<Type>(7), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(EndGameStat::GetConvertedString(c.value, c.type), c.text);
  }
}

// 3725 seconds are 1 h 2 min 5 s, so the label ends on hours and minutes, "01:02", where
// GetConvertedString gives "62:05". All cases share one stat, and each waits 1.1 s so that its 1 s
// count is over before the next begins.
TEST_F(EndGameStatTest, TheCountEndsOnTheValueAndTheClockShowsHoursFromOneHourOn) {
  struct Case {
    int value;
    Type type;
    const char* shown;
  };
  const Case cases[] = {
      {3725, Type::Time, "01:02"}, {59, Type::Time, "00:59"}, {0, Type::Time, "00:00"}, {1234, Type::Int, "1234"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    stat->UpdateStat(c.value, false, c.type, 1.0f, 0.0f);
    Seconds(1.1f);
    EXPECT_EQ(Value(), c.shown);
  }
}

// The delay ends at 1.0 s and the count at 2.0 s. The checks fall at 0.9, 1.5 and 2.1 s; the
// middle one asks only for a value strictly between the ends, so it holds for different easing
// curves.
TEST_F(EndGameStatTest, ItWaitsItsDelayThenCountsUpOverItsDuration) {
  stat->UpdateStat(100, false, Type::Int, 1.0f, 1.0f);
  Seconds(0.9f);
  EXPECT_EQ(Value(), "0");
  Seconds(0.6f);
  int halfway = std::stoi(Value());
  EXPECT_GT(halfway, 0);
  EXPECT_LT(halfway, 100);
  Seconds(0.6f);
  EXPECT_EQ(Value(), "100");
  EXPECT_FALSE(RecordLook());
  EXPECT_EQ(stat->_contentText->GetText(), Engine::Localization::Translate("Score"));
}

TEST_F(EndGameStatTest, KillShowsTheFinalValueAndStartsTheRecordAnimationOnce) {
  int starts = 0;
  stat->OnHighScoreAnimationStart.push_back([&] { ++starts; });
  stat->UpdateStat(515, true, Type::Int, 1.0f, 2.0f);
  Seconds(0.5f);
  EXPECT_EQ(Value(), "0");
  stat->Kill();
  EXPECT_EQ(Value(), "515");
  EXPECT_TRUE(RecordLook());
  EXPECT_FALSE(stat->_icon->GetGameObject()->ActiveSelf());
  EXPECT_EQ(stat->_contentText->GetText(), Engine::Localization::Translate("BestScore"));
  EXPECT_EQ(starts, 1);
  stat->Kill();
  // The killed count would have ended 3 s after its start; this wait reaches 3.5 s, so a leftover
  // completion would raise the counter.
  Seconds(3.0f);
  EXPECT_EQ(starts, 1);
}

TEST_F(EndGameStatTest, AReplacedCountStillCompletesOnceAndTheNewOneStartsFromZero) {
  int starts = 0;
  stat->OnHighScoreAnimationStart.push_back([&] { ++starts; });
  stat->UpdateStat(80, true, Type::Int, 1.0f, 0.0f);
  Seconds(0.5f);
  // No frame runs between this call and the checks below, so the old record must complete inside
  // UpdateStat itself, before the new count resets the look.
  stat->UpdateStat(40, false, Type::Int, 1.0f, 0.0f);
  EXPECT_EQ(starts, 1) << "the replaced count's record ran its completion";
  EXPECT_EQ(Value(), "0");
  EXPECT_FALSE(RecordLook());
  Seconds(1.1f);
  EXPECT_EQ(Value(), "40");
  EXPECT_EQ(starts, 1);
  EXPECT_FALSE(RecordLook());
}

}  // namespace
