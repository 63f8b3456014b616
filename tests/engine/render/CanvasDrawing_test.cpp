/*
 * Builds small canvas scenes on a 200 x 200 screen, draws them in software and checks single
 * pixels for clipping, cut-out holes and a moving highlight. The fixture supplies the application,
 * a root canvas and the backend; each test adds its boxes, calls DrawFrame and then reads the
 * frame. A change to the scene shows in the pixels after the next DrawFrame, so tests that alter
 * something draw again before they look.
 */
#include "engine/ui/CanvasDrawer.h"

#include "engine/effects/Material.h"
#include "engine/render/Pixel.h"
#include "engine/render/SoftwareRenderBackend.h"
#include "engine/render/TestSprites.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CutoutOverlay.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace Engine::UI {
namespace {

using Render::Pixel::Unpremultiply;

class CanvasDrawing : public ::testing::Test {
 protected:
  CanvasDrawing() {
    ApplicationOptions options;
    options.screenWidth = 200;
    options.screenHeight = 200;
    app = std::make_unique<Application>(options);
    root = GameObject::Create("Canvas");
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>();
  }
  // Positions count from the parent's centre: a 100 x 100 box at {0, 0} on the 200 x 200 canvas
  // covers 50 to 150 on both axes.
  Image* Box(GameObject* parent, Vector2 pos, Vector2 size, Color color) {
    GameObject* go = GameObject::Create("Box", parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    auto* image = go->AddComponent<Image>();
    image->SetColor(color);
    return image;
  }
  // Frame rows run from the top while the tests count y from the bottom, so y 0 reads row 199.
  Render::Rgba8 At(int x, int yFromBottom) { return Unpremultiply(backend.Frame().Pixel(x, 199 - yFromBottom)); }

  std::unique_ptr<Application> app;
  GameObject* root = nullptr;
  Render::SoftwareRenderBackend backend;
};

TEST_F(CanvasDrawing, MaskClipsItsChildren) {
  Image* panel = Box(root, {0, 0}, {100, 100}, Color::Blue());
  panel->GetGameObject()->AddComponent<Mask>();
  // The child spans x 10 to 190 and y 80 to 120, wider than the panel's 50 to 150. Without the
  // mask, x 155 and x 45 would both show red.
  Box(panel->GetGameObject(), {0, 0}, {180, 40}, Color::Red());
  backend.DrawFrame();
  EXPECT_EQ(At(100, 100).r, 255);  // the wide child inside the mask
  EXPECT_EQ(At(140, 130).b, 255);  // the panel above the strip
  EXPECT_EQ(At(155, 100).r, 0);    // clipped outside the mask
  EXPECT_EQ(At(45, 100).r, 0);
}

TEST_F(CanvasDrawing, CutoutOverlayLeavesHolesInTheTint) {
  Box(root, {0, 0}, {200, 200}, Color::White());
  GameObject* overlay = GameObject::Create("Tutorial");
  overlay->AddComponent<RectTransform>();
  overlay->AddComponent<Canvas>()->SetSortingOrder(10);
  GameObject* tintObject = GameObject::Create("Tint", overlay);
  auto* tr = tintObject->AddComponent<RectTransform>();
  // Anchors at opposite corners with a zero size delta stretch the tint over its whole parent.
  tr->SetAnchorMin({0, 0});
  tr->SetAnchorMax({1, 1});
  tr->SetSizeDelta({0, 0});
  auto* tint = tintObject->AddComponent<CutoutOverlay>();
  tint->SetColor(Color{0, 0, 0, 0.5f});
  // The hole covers x 60 to 140 and y 70 to 130, so (61, 71) lies just inside its lower left
  // corner, where the sliced sprite is rounded.
  Image* hole = Box(overlay, {0, 0}, {80, 60}, Color::White());
  hole->SetSprite(Render::TestSprites::Cutout());
  hole->SetType(Image::Type::Sliced);
  hole->SetCutsHole(true);
  backend.DrawFrame();
  EXPECT_EQ(At(100, 100).r, 255);     // inside the hole: untinted
  EXPECT_NEAR(At(10, 10).r, 128, 2);  // outside: half dimmed
  EXPECT_LT(At(61, 71).r, 250);       // the rounded corner of the hole keeps some tint
  // A disabled hole stops cutting, so the centre takes the tint too: white under half black is
  // about 128.
  hole->SetEnabled(false);
  backend.DrawFrame();
  EXPECT_NEAR(At(100, 100).r, 128, 2);
}

TEST_F(CanvasDrawing, HighlightSweepBrightensABandThatMoves) {
  Image* badge = Box(root, {0, 0}, {120, 60}, Color{0.2f, 0.2f, 0.2f, 1});
  badge->SetSprite(Render::TestSprites::White());
  auto material = std::make_shared<Material>(Material::HighlightSweepShader);
  material->SetFloat("_Duration", 1000);
  material->SetFloat("_CurrentTime", 2 * Time::GameTime());
  badge->SetMaterial(material);
  auto brightest = [&] {
    int best = 0, bestX = -1;
    // The badge spans x 40 to 160; the scan leaves out its outermost columns.
    for (int x = 41; x < 159; ++x) {
      if (At(x, 100).r > best) {
        best = At(x, 100).r;
        bestX = x;
      }
    }
    return std::pair<int, int>{best, bestX};
  };
  material->SetFloat("_CurrentTime", 2 * Time::GameTime() - 300);
  backend.DrawFrame();
  auto [early, earlyX] = brightest();
  material->SetFloat("_CurrentTime", 2 * Time::GameTime() - 600);
  backend.DrawFrame();
  auto [late, lateX] = brightest();
  EXPECT_GT(early, 80);
  EXPECT_GT(late, 80);
  EXPECT_GT(lateX, earlyX);
  material->SetFloat("_CurrentTime", 2 * Time::GameTime() + 10);
  backend.DrawFrame();
  // With the time set ahead by 10 no band shows, and the badge keeps its plain 0.2 * 255 = 51.
  EXPECT_EQ(brightest().first, 51);
}

}  // namespace
}  // namespace Engine::UI
