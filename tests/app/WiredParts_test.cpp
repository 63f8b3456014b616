// Parts of the running game that work through references the scene builders set: the scoreboard's
// outer counts kept clear of a wide window's corners, and the win offer's sparkles riding its fill.

#include "ads/offers/WinOfferProgressItem.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

#include "tests/app/RunningGame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

class WiredPartsTest : public RunningGameTest {
 protected:
  const char* FolderPrefix() const override { return "wired-parts-test"; }

  static float LocalX(const std::string& path) {
    Engine::GameObject* o = Engine::GameObject::Find(path);
    EXPECT_NE(o, nullptr) << path;
    return o != nullptr ? o->GetComponent<Engine::RectTransform>()->LocalPosition().x : 0.0f;
  }
};

// Wider than high, with the normal toolbar shown, the time and the moves sit 120 units further in than
// the scoreboard's layout puts them; in portrait they are where the layout puts them.
TEST_F(WiredPartsTest, TheScoreboardsOuterCountsMoveInwardInAWideWindow) {
  Launch();
  const std::string board = "ScreenCanvas/SafeArea/Scoreboard";
  struct Case {
    int width, height;
    float shrink;
  };
  for (const Case& c : {Case{960, 540, 120}, Case{540, 960, 0}, Case{1280, 720, 120}, Case{540, 960, 0}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    Play("resize " + std::to_string(c.width) + " " + std::to_string(c.height) + "\nframes 5\n");
    Engine::GameObject* scoreboard = Engine::GameObject::Find(board);
    ASSERT_NE(scoreboard, nullptr);
    const float w = scoreboard->GetComponent<Engine::RectTransform>()->GetRect().width;
    // The lines' centres as the layout puts them: a third of the width each, 20 units off the outer edges
    // and 4 off the middle line.
    EXPECT_NEAR(LocalX(board + "/Time"), -0.33f * w + 8.0f + c.shrink, 0.01f);
    EXPECT_NEAR(LocalX(board + "/Moves"), 0.33f * w - 8.0f - c.shrink, 0.01f);
  }
}

// The fill's sparkles turn clockwise from the top as far round as the ring is filled.
TEST_F(WiredPartsTest, TheWinOffersSparklesRideTheFill) {
  Launch();
  Engine::GameObject* o = nullptr;
  for (auto* item : Engine::GameObject::FindObjectsOfType<WinOfferProgressItem>(true)) {
    if (item->GetGameObject()->Name() == "DeckProgressItem") { o = item->GetGameObject(); }
  }
  ASSERT_NE(o, nullptr);
  auto* item = o->GetComponent<WinOfferProgressItem>();
  o->SetActive(true);
  item->GetFillSequence(0.0f, 0.25f, 0.1f);
  app->StepFrames(600);
  for (Engine::UI::Slider* slider : {item->mainSlider.Get(), item->subSlider.Get()}) {
    ASSERT_NE(slider, nullptr);
    EXPECT_FLOAT_EQ(slider->Value(), 0.25f);
    const float z = std::fmod(slider->GetTransform()->LocalEulerAngles().z + 360.0f, 360.0f);
    EXPECT_NEAR(z, 270.0f, 0.01f) << "a quarter turn clockwise";
  }
}

}  // namespace
