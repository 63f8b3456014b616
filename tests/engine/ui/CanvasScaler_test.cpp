/*
 * Checks how the scaler turns a screen size into a canvas scale, first as a plain calculation over
 * a table of cases, then on a live canvas whose size and scale must follow. The canvas size is the
 * screen's pixels divided by the scale, so a larger scale gives a smaller canvas. The live tests
 * start from a 540 by 960 screen and cover both immediate reads after a change and the upkeep done
 * by each frame.
 */
#include "engine/ui/CanvasScaler.h"

#include "UiFixture.h"

#include "engine/platform/Screen.h"

namespace Engine::UI {
namespace {

TEST(CanvasScaler, ReferenceResolutionFactors) {
  struct Case {
    const char* name;
    Vector2 reference;
    float match;
    CanvasScaler::ScreenMatchMode mode;
    Vector2 screen;
    float expect;
  };
  // Each axis gives a ratio of screen to reference. For 2160 by 1920 against 1080 by 1920 these
  // are 2 and 1: match 0 takes the width's 2, match 1 the height's 1, and 0.5 gives 2^0.5 * 1^0.5
  // = 1.414 rather than the average 1.5. For 1920 by 540 against 1920 by 1080 they are 1 and 0.5,
  // of which Expand takes 0.5 and Shrink 1.
  const Case cases[] = {
      {"portrait reference, same screen",
       {1080, 1920},
       0,
       CanvasScaler::ScreenMatchMode::MatchWidthOrHeight,
       {1080, 1920},
       1},
      {"portrait reference, half screen",
       {1080, 1920},
       0,
       CanvasScaler::ScreenMatchMode::MatchWidthOrHeight,
       {540, 960},
       0.5f},
      {"match width on a wide screen",
       {1080, 1920},
       0,
       CanvasScaler::ScreenMatchMode::MatchWidthOrHeight,
       {2160, 1920},
       2},
      {"match height on a wide screen",
       {1080, 1920},
       1,
       CanvasScaler::ScreenMatchMode::MatchWidthOrHeight,
       {2160, 1920},
       1},
      {"half way blends on a log scale",
       {1080, 1920},
       0.5f,
       CanvasScaler::ScreenMatchMode::MatchWidthOrHeight,
       {2160, 1920},
       1.41421356f},
      {"landscape reference", {1920, 1080}, 0, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, {960, 540}, 0.5f},
      {"expand takes the smaller", {1920, 1080}, 0, CanvasScaler::ScreenMatchMode::Expand, {1920, 540}, 0.5f},
      {"shrink takes the larger", {1920, 1080}, 0, CanvasScaler::ScreenMatchMode::Shrink, {1920, 540}, 1},
  };
  Application app;
  GameObject* go = GameObject::Create("Canvas");
  go->AddComponent<RectTransform>();
  go->AddComponent<Canvas>();
  auto* scaler = go->AddComponent<CanvasScaler>();
  scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  // One scaler serves all the cases, so each sets reference, match and mode anew and nothing
  // carries over from the case before. The screen size is passed in, which keeps the real screen
  // out of the result.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scaler->SetReferenceResolution(c.reference);
    scaler->SetMatchWidthOrHeight(c.match);
    scaler->SetScreenMatchMode(c.mode);
    EXPECT_NEAR(scaler->ComputeScaleFactor(c.screen), c.expect, 1e-4f);
  }
}

class ScalerOnCanvas : public Testing::UiFixture {};

TEST_F(ScalerOnCanvas, CanvasSizeIsPixelsOverTheScale) {
  auto* scaler = canvasObject->AddComponent<CanvasScaler>();
  scaler->SetScaleFactor(1.5f);
  EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1.5f);
  EXPECT_FLOAT_EQ(canvasRect->GetRect().width, 540 / 1.5f);
  scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({1080, 1920});
  // 540 / 1080 gives 0.5, and 540 / 0.5 by 960 / 0.5 is the reference size again. No frame runs
  // between the setters and these reads, so a change must show at once.
  EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 0.5f);
  EXPECT_EQ(canvasRect->GetRect().Size(), (Vector2{1080, 1920}));
  // A rotation to landscape keeps matching the width.
  Screen::State().Resize(1920, 1080);
  EXPECT_NEAR(canvas->ScaleFactor(), 1920.0f / 1080.0f, 1e-4f);
  EXPECT_NEAR(canvasRect->GetRect().width, 1080, 0.01f);
}

// Frames with nothing changed leave the scale alone, a scale set on the canvas from elsewhere is put
// back on the next frame, and a resize between frames is followed.
TEST_F(ScalerOnCanvas, EachFrameKeepsTheScaleTheScreenAsks) {
  auto* scaler = canvasObject->AddComponent<CanvasScaler>();
  scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({1080, 1920});
  Frame(3);
  EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 0.5f);
  canvas->SetScaleFactor(2.0f);
  Frame();
  EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 0.5f);
  // The pixels per unit are the scaler's to keep as well: a foreign 7 is back at 100 after one
  // frame.
  canvas->SetReferencePixelsPerUnit(7);
  Frame();
  EXPECT_FLOAT_EQ(canvas->ReferencePixelsPerUnit(), 100);
  Screen::State().Resize(270, 480);
  Frame();
  EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 0.25f);
}

}  // namespace
}  // namespace Engine::UI
