/*
 * Checks how the canvas scale, the safe-area insets and the anchors follow from a screen's pixels.
 * Each test first calls Screen, which starts an application of the wanted size and insets, and
 * then creates its objects in it. No frame is ever stepped: components are woken by a direct Awake
 * call and layouts are asked for explicitly. The expected numbers come from pixel sizes divided by
 * the scale, or from pixel edges divided by the screen size.
 */
#include "ui/SafeAreaCanvas.h"

#include "engine/platform/ScreenState.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "shell/main/SafeAreaToolbar.h"
#include "ui/SafeAreaRect.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Engine::GameObject;

class SafeAreaTest : public ::testing::Test {
 protected:
  // Replaces the running application, so objects made before a second call must not be used after
  // it. Insets are given as left, top, right, bottom in pixels; the rest of the device profile is
  // kept by reading it, changing the insets and writing it back.
  void Screen(int w, int h, Engine::SafeAreaInsets insets = {}) {
    Engine::ApplicationOptions options;
    options.screenWidth = w;
    options.screenHeight = h;
    app = std::make_unique<Engine::Application>(options);
    Engine::DeviceProfile profile = app->Screen().Profile();
    profile.insets = insets;
    app->Screen().SetProfile(profile);
  }
  SafeAreaCanvas* Canvas() {
    GameObject* o = GameObject::Create("Canvas");
    o->AddComponent<Engine::RectTransform>();
    o->AddComponent<Engine::UI::Canvas>();
    scaler = o->AddComponent<Engine::UI::CanvasScaler>();
    auto* canvas = o->AddComponent<SafeAreaCanvas>();
    // Woken by hand because nothing here steps a frame; the scaler is already on the object by
    // then.
    canvas->Awake();
    return canvas;
  }
  std::unique_ptr<Engine::Application> app;
  Engine::UI::CanvasScaler* scaler = nullptr;
};

// Portrait divides the width by 750, landscape the height, and the result is held between 0.75 and
// 1.8. So 1080 / 750 = 1.44, 540 / 750 = 0.72 is raised to 0.75, and 1440 / 750 = 1.92 is lowered
// to 1.8.
TEST_F(SafeAreaTest, TheCanvasScalesBySevenHundredFiftyUnitsOnTheShortSideWithinItsLimits) {
  struct Case {
    int w, h;
    SolitaireOrientation orientation;
    float scale;
  };
  constexpr Case cases[] = {
      {1080, 1920, SolitaireOrientation::Portrait, 1.44f},
      {720, 1280, SolitaireOrientation::Portrait, 0.96f},
      {540, 960, SolitaireOrientation::Portrait, 0.75f},
      {1440, 2960, SolitaireOrientation::Portrait, 1.8f},
      {2960, 1440, SolitaireOrientation::Landscape, 1.8f},
      // Told landscape on a screen still higher than wide, it still reads the height.
      {1080, 1920, SolitaireOrientation::Landscape, 1.8f},
      {720, 1280, SolitaireOrientation::Landscape, 1.7066667f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    Screen(c.w, c.h);
    SafeAreaCanvas* canvas = Canvas();
    canvas->UpdateLayout(c.orientation);
    EXPECT_FLOAT_EQ(scaler->ScaleFactor(), c.scale);
  }
}

// No UpdateLayout call here. Taken as landscape the scale is 1080 / 750 = 1.44; taken as portrait
// it would be 1920 / 750, cut to 1.8.
TEST_F(SafeAreaTest, CreationTakesTheOrientationFromTheScreensAspect) {
  Screen(1920, 1080);
  Canvas();
  EXPECT_FLOAT_EQ(scaler->ScaleFactor(), 1.44f);
}

TEST_F(SafeAreaTest, InsetsInCanvasUnitsFollowThePixelSafeArea) {
  // 1125 x 2436 with the safe area (0, 102, 1125, 2202): 132 pixels on top, 102 below.
  Screen(1125, 2436, Engine::SafeAreaInsets{0, 132, 0, 102});
  SafeAreaCanvas* canvas = Canvas();
  // 1125 / 750 = 1.5, and every pixel value below is divided by it: 102 gives 68 at the bottom,
  // 132 gives 88 at the top, and the height 2202 gives 1468.
  EXPECT_FLOAT_EQ(scaler->ScaleFactor(), 1.5f);
  Engine::Rect b = canvas->Bounds();
  EXPECT_FLOAT_EQ(b.x, 0);
  EXPECT_FLOAT_EQ(b.y, 68);
  EXPECT_FLOAT_EQ(b.width, 750);
  EXPECT_FLOAT_EQ(b.height, 1468);
  EXPECT_FLOAT_EQ(canvas->Bottom(), 68);
  EXPECT_FLOAT_EQ(canvas->Top(), 88);
  EXPECT_FLOAT_EQ(canvas->Left(), 0);
  EXPECT_FLOAT_EQ(canvas->Right(), 0);
}

// An edge that is not chosen keeps its anchor at 0 or 1 even when it has an inset. With insets of
// 40 left and 60 right, Left | Top moves only the minimum to 40 / 1080, while Right moves only the
// maximum to (1080 - 60) / 1080.
TEST_F(SafeAreaTest, AnchorsFollowTheSafeAreaOnTheChosenEdgesOnly) {
  struct Case {
    Engine::SafeAreaInsets insets;
    SafeAreaEdges edges;
    Engine::Vector2 min, max;
  };
  const Case cases[] = {
      {{}, SafeAreaEdges::All, {0, 0}, {1, 1}},
      {{}, SafeAreaEdges::Bottom, {0, 0}, {1, 1}},
      {{0, 120, 0, 100}, SafeAreaEdges::Bottom, {0, 100.0f / 1920}, {1, 1}},
      {{0, 120, 0, 100}, SafeAreaEdges::All, {0, 100.0f / 1920}, {1, 1800.0f / 1920}},
      {{40, 0, 60, 0}, SafeAreaEdges::Left | SafeAreaEdges::Top, {40.0f / 1080, 0}, {1, 1}},
      {{40, 0, 60, 0}, SafeAreaEdges::Right, {0, 0}, {1020.0f / 1080, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.edges));
    Screen(1080, 1920, c.insets);
    auto* rt = GameObject::Create("Content")->AddComponent<Engine::RectTransform>();
    rt->SetOffsetMin({3, 4});
    SafeAreaRect::ApplyToRectTransform(rt, c.edges);
    EXPECT_FLOAT_EQ(rt->AnchorMin().x, c.min.x);
    EXPECT_FLOAT_EQ(rt->AnchorMin().y, c.min.y);
    EXPECT_FLOAT_EQ(rt->AnchorMax().x, c.max.x);
    EXPECT_FLOAT_EQ(rt->AnchorMax().y, c.max.y);
  }
}

// Asking for the simulated phone by name gives its area: 34 pixels off the bottom and 812 - 34 -
// 734 = 44 off the top. Setting it as the current device must still leave the anchors at the full
// screen here.
TEST_F(SafeAreaTest, TheSimulatedPhonesApplyOnlyInsideTheEditor) {
  Screen(375, 812);
  Engine::Rect simulated = SafeAreaRect::GetPixelSafeArea(SafeAreaDevice::IPhoneX);
  EXPECT_FLOAT_EQ(simulated.y, 34);
  EXPECT_FLOAT_EQ(simulated.height, 734);
  SafeAreaRect::CurrentDevice = SafeAreaDevice::IPhoneX;
  auto* rt = GameObject::Create("Content")->AddComponent<Engine::RectTransform>();
  SafeAreaRect::ApplyToRectTransform(rt, SafeAreaEdges::All);
  EXPECT_FLOAT_EQ(rt->AnchorMin().y, 0);
  EXPECT_FLOAT_EQ(rt->AnchorMax().y, 1);
  // CurrentDevice is static and would carry over into later tests.
  SafeAreaRect::CurrentDevice = SafeAreaDevice::None;
}

TEST_F(SafeAreaTest, AToolbarGrowsFromItsCreationHeightEachTime) {
  Screen(540, 960);
  GameObject* o = GameObject::Create("Toolbar");
  auto* rt = o->AddComponent<Engine::RectTransform>();
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({1, 0});
  rt->SetSizeDelta({0, 120});
  auto* toolbar = o->AddComponent<SafeAreaToolbar>();
  // Comes after the size is set, since the height the toolbar has now, 120, is the one it grows
  // from.
  toolbar->Awake();
  toolbar->UpdateForSafeArea(60);
  // The repeated call must give 120 + 60 = 180 again; growing from the current height would give
  // 240.
  toolbar->UpdateForSafeArea(60);
  EXPECT_FLOAT_EQ(rt->GetRect().height, 180);
  EXPECT_FLOAT_EQ(rt->AnchorMax().y, 0) << "the anchors stay";
}

}  // namespace
