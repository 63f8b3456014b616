#include "engine/render/SoftwareRenderBackend.h"

#include "engine/camera/Camera.h"
#include "engine/render/PngFile.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TestSprites.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/text/WorldLabel.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

namespace Engine::Render {
namespace {

// Colours compared per channel with a small tolerance, so resampling differences pass and a
// broken layout or a blank frame does not.
::testing::AssertionResult Near(uint32_t actual, Rgba8 expected, int tolerance = 12) {
  Rgba8 a = Pixel::Unpremultiply(actual);
  int d = std::max({std::abs(a.r - expected.r), std::abs(a.g - expected.g), std::abs(a.b - expected.b)});
  if (d <= tolerance) { return ::testing::AssertionSuccess(); }
  return ::testing::AssertionFailure() << "pixel (" << int(a.r) << "," << int(a.g) << "," << int(a.b) << ") expected ("
                                       << int(expected.r) << "," << int(expected.g) << "," << int(expected.b) << ")";
}

class FrameTest : public ::testing::Test {
 protected:
  FrameTest() {
    ApplicationOptions options;
    options.screenWidth = 540;
    options.screenHeight = 960;
    app = std::make_unique<Application>(options);
    GameObject* camObject = GameObject::Create("Main Camera");
    camObject->SetTag(Camera::MainCameraTag);
    camera = camObject->AddComponent<Camera>();
    camera->SetBackgroundColor(Color::FromBytes(20, 90, 40));
    camObject->GetTransform()->SetPosition(Vector3{0, 0, -1});

    GameObject* card = GameObject::Create("Card");
    cardRenderer = card->AddComponent<SpriteRenderer>();
    cardRenderer->SetSprite(TestSprites::Card(true));
    cardRenderer->SetSortingLayerName("Card");

    GameObject* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<RectTransform>();
    canvas = canvasObject->AddComponent<UI::Canvas>();
    GameObject* panel = GameObject::Create("Toolbar", canvasObject);
    auto* rt = panel->AddComponent<RectTransform>();
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 0});
    rt->SetPivot({0.5f, 0});
    rt->SetSizeDelta({0, 120});
    toolbar = panel->AddComponent<UI::Image>();
    toolbar->SetColor(Color::FromBytes(200, 40, 40));
    GameObject* labelObject = GameObject::Create("Score", canvasObject);
    auto* lr = labelObject->AddComponent<RectTransform>();
    lr->SetAnchorMin({0, 1});
    lr->SetAnchorMax({1, 1});
    lr->SetPivot({0.5f, 1});
    lr->SetSizeDelta({0, 80});
    label = labelObject->AddComponent<UI::Label>();
    label->SetText("<b>Score 1250</b>");
    label->SetFontSize(48);
    label->SetAlignment(UI::HorizontalAlignment::Center, UI::VerticalAlignment::Middle);
    app->Step();
  }

  std::unique_ptr<Application> app;
  Camera* camera = nullptr;
  SpriteRenderer* cardRenderer = nullptr;
  UI::Canvas* canvas = nullptr;
  UI::Image* toolbar = nullptr;
  UI::Label* label = nullptr;
  SoftwareRenderBackend backend;
};

TEST_F(FrameTest, DrawsWorldThenCanvasesWhereTheyBelong) {
  backend.DrawFrame();
  const Surface& frame = backend.Frame();
  ASSERT_EQ(frame.Width(), 540);
  ASSERT_EQ(frame.Height(), 960);
  // Background at a corner away from everything.
  EXPECT_TRUE(Near(frame.Pixel(10, 300), Rgba8{20, 90, 40, 255}));
  // Toolbar across the bottom 120 pixels.
  EXPECT_TRUE(Near(frame.Pixel(270, 960 - 60), Rgba8{200, 40, 40, 255}));
  EXPECT_TRUE(Near(frame.Pixel(5, 960 - 5), Rgba8{200, 40, 40, 255}));
  EXPECT_FALSE(Near(frame.Pixel(270, 960 - 130), Rgba8{200, 40, 40, 255}));
  // The card back (white border) around the card's projected corner.
  Vector3 edge = camera->WorldToScreenPoint(Vector3{-0.148f, 0, 0});
  EXPECT_TRUE(
      Near(frame.Pixel(static_cast<int>(edge.x), 960 - static_cast<int>(edge.y)), Rgba8{255, 255, 255, 255}, 30));
  Vector3 inside = camera->WorldToScreenPoint(Vector3{-0.1f, 0.15f, 0});
  Rgba8 blue = Pixel::Unpremultiply(frame.Pixel(static_cast<int>(inside.x), 960 - static_cast<int>(inside.y)));
  EXPECT_GT(blue.b, blue.r + 40);
  // The label's text is drawn in the top strip: some bright pixels there, none are garbage.
  int bright = 0;
  for (int y = 0; y < 80; ++y) {
    for (int x = 0; x < 540; ++x) { bright += Pixel::R(frame.Pixel(x, y)) > 200 ? 1 : 0; }
  }
  EXPECT_GT(bright, 300);
  EXPECT_LT(bright, 540 * 80 / 2);
}

TEST_F(FrameTest, GroupAlphaFadesAndDisabledCanvasVanishes) {
  auto* group = toolbar->GetGameObject()->AddComponent<UI::CanvasGroup>();
  group->SetAlpha(0.5f);
  backend.DrawFrame();
  // Half red over the green background.
  EXPECT_TRUE(Near(backend.Frame().Pixel(270, 900), Rgba8{110, 65, 40, 255}, 6));
  canvas->SetEnabled(false);
  backend.DrawFrame();
  EXPECT_TRUE(Near(backend.Frame().Pixel(270, 900), Rgba8{20, 90, 40, 255}));
}

TEST_F(FrameTest, UnchangedFrameReusesCachedImagesAndLayouts) {
  backend.DrawFrame();
  uint64_t misses = backend.Renderer().Cache().Misses();
  uint64_t layouts = label->Block().LayoutCount();
  backend.DrawFrame();
  backend.DrawFrame();
  EXPECT_EQ(backend.Renderer().Cache().Misses(), misses);
  EXPECT_EQ(label->Block().LayoutCount(), layouts);
  label->SetText("<b>Score 1300</b>");
  backend.DrawFrame();
  EXPECT_EQ(label->Block().LayoutCount(), layouts + 1);
}

TEST_F(FrameTest, ScreenshotWritesTheFrameAsPng) {
  auto path = std::filesystem::temp_directory_path() / ("frame_" + std::to_string(::getpid()) + ".png");
  std::string error;
  ASSERT_TRUE(backend.SaveScreenshot(path.string(), error)) << error;
  auto loaded = PngFile::Load(path.string(), &error);
  ASSERT_TRUE(loaded.has_value()) << error;
  EXPECT_EQ(loaded->Width(), 540);
  EXPECT_EQ(loaded->Height(), 960);
  EXPECT_TRUE(Near(loaded->Pixel(270, 900), Rgba8{200, 40, 40, 255}, 2));
  std::set<uint32_t> colours;
  for (int y = 0; y < 960; y += 7) {
    for (int x = 0; x < 540; x += 7) { colours.insert(loaded->Pixel(x, y)); }
  }
  EXPECT_GT(colours.size(), 10u) << "a blank frame";
  std::filesystem::remove(path);
}

TEST_F(FrameTest, FlippedCardAndWorldLabelDraw) {
  GameObject* textObject = GameObject::Create("Rank", cardRenderer->GetGameObject());
  auto* rank = textObject->AddComponent<WorldLabel>();
  rank->SetFont("CardFace");
  rank->SetFontSize(1.2f);
  rank->SetBoxSize({3, 4.5f});
  rank->SetColor(Color::Red());
  rank->SetText("A\n!");
  rank->SetSortingLayerName("Card");
  rank->SetSortingOrder(1);
  cardRenderer->SetSprite(TestSprites::Card(false));
  cardRenderer->GetTransform()->SetLocalScale(Vector3{-1, 1, 1});
  backend.DrawFrame();
  int red = 0;
  const Surface& frame = backend.Frame();
  for (int y = 300; y < 660; ++y) {
    for (int x = 100; x < 440; ++x) {
      Rgba8 p = Pixel::Unpremultiply(frame.Pixel(x, y));
      red += (p.r > 180 && p.g < 80) ? 1 : 0;
    }
  }
  EXPECT_GT(red, 100);
}

}  // namespace
}  // namespace Engine::Render
