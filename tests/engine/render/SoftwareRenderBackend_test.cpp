/*
 * Draws a small scene of a camera, a card, a toolbar and a label through the software backend, and
 * checks where things land, what is cached and how little is redrawn. The backend compares the
 * list of draw calls of one frame with that of the last and repaints the rectangles that differ,
 * its damage. Several tests therefore draw once for a baseline, change one thing, draw again and
 * compare the result with a frame drawn whole by another backend. The last tests feed hand-made
 * draw lists straight to the comparison, with no scene at all.
 */
#include "engine/render/SoftwareRenderBackend.h"

#include "engine/camera/Camera.h"
#include "engine/render/PngFile.h"
#include "engine/render/SortingLayers.h"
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

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <tuple>
#include <vector>

namespace Engine::Render {
namespace {

// Colours compared per channel with a small tolerance, so resampling differences pass and a
// broken layout or a blank frame does not.
::testing::AssertionResult Near(uint32_t actual, Rgba8 expected, int tolerance = 12) {
  // The pixel is stored premultiplied, so it is converted back before it is compared. Alpha is
  // left out of the difference and of the message.
  Rgba8 a = Pixel::Unpremultiply(actual);
  int d = std::max({std::abs(a.r - expected.r), std::abs(a.g - expected.g), std::abs(a.b - expected.b)});
  if (d <= tolerance) { return ::testing::AssertionSuccess(); }
  return ::testing::AssertionFailure() << "pixel (" << int(a.r) << "," << int(a.g) << "," << int(a.b) << ") expected ("
                                       << int(expected.r) << "," << int(expected.g) << "," << int(expected.b) << ")";
}

// The scene is 540 x 960 and is stepped once before a test begins, but not drawn: each test makes
// its own first frame, so the backend starts with no earlier frame to compare against.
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
    // Anchored along the bottom edge with its pivot there, the toolbar is as wide as the screen
    // and 120 pixels tall, which is frame rows 840 to 959.
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 0});
    rt->SetPivot({0.5f, 0});
    rt->SetSizeDelta({0, 120});
    toolbar = panel->AddComponent<UI::Image>();
    toolbar->SetColor(Color::FromBytes(200, 40, 40));
    GameObject* labelObject = GameObject::Create("Score", canvasObject);
    auto* lr = labelObject->AddComponent<RectTransform>();
    // The same arrangement at the top edge: the label fills frame rows 0 to 79.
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
  // Row 830 is ten rows above the toolbar's top edge, so a bar that came out too tall fails here.
  EXPECT_FALSE(Near(frame.Pixel(270, 960 - 130), Rgba8{200, 40, 40, 255}));
  // The card back (white border) around the card's projected corner.
  Vector3 edge = camera->WorldToScreenPoint(Vector3{-0.148f, 0, 0});
  // Screen points count y from the bottom and frame rows from the top, hence 960 minus y. The
  // wider tolerance of 30 allows for the blending at the card's edge.
  EXPECT_TRUE(
      Near(frame.Pixel(static_cast<int>(edge.x), 960 - static_cast<int>(edge.y)), Rgba8{255, 255, 255, 255}, 30));
  // This point lies inside the white border, on the patterned back, so the test asks for a clear
  // lead of blue over red and not for an exact colour.
  Vector3 inside = camera->WorldToScreenPoint(Vector3{-0.1f, 0.15f, 0});
  Rgba8 blue = Pixel::Unpremultiply(frame.Pixel(static_cast<int>(inside.x), 960 - static_cast<int>(inside.y)));
  EXPECT_GT(blue.b, blue.r + 40);
  // The label's text is drawn in the top strip: some bright pixels there, none are garbage.
  int bright = 0;
  for (int y = 0; y < 80; ++y) {
    for (int x = 0; x < 540; ++x) { bright += Pixel::R(frame.Pixel(x, y)) > 200 ? 1 : 0; }
  }
  // The strip has 43200 pixels. More than 300 bright ones show that text was drawn, and fewer than
  // half that it is not a filled block.
  EXPECT_GT(bright, 300);
  EXPECT_LT(bright, 540 * 80 / 2);
}

// A card in the player's hand ("Lifted") passes over the game screen's bars, which cover cards at
// rest, and under the screens and popups above them.
TEST_F(FrameTest, ALiftedCardIsDrawnOverTheBarsAndUnderTheScreensAbove) {
  // Screen point (270, 60) is the middle of the 120 pixel toolbar, so card and bar compete for the
  // same pixels.
  cardRenderer->GetTransform()->SetPosition(camera->ScreenToWorldPoint(Vector3{270, 60, 1}));
  Vector3 middle = camera->WorldToScreenPoint(cardRenderer->GetTransform()->Position() + Vector3{-0.1f, 0, 0});
  // Draws a new frame on each call, so it sees the latest sorting. The card's back passes the blue
  // test, while the toolbar's (200, 40, 40) fails it.
  auto cardShows = [&] {
    backend.DrawFrame();
    Rgba8 p = Pixel::Unpremultiply(backend.Frame().Pixel(static_cast<int>(middle.x), 960 - static_cast<int>(middle.y)));
    return p.b > p.r + 40;
  };
  // Ten below the lifted cards' order, the canvas still covers a card on the ordinary layer but
  // not a lifted one.
  canvas->SetSortingOrder(SortingLayers::LiftedOverCanvasOrder - 10);
  app->Step();
  EXPECT_FALSE(cardShows()) << "a card at rest is under the toolbar";
  cardRenderer->SetSortingLayerName(SortingLayers::Lifted);
  app->Step();
  EXPECT_TRUE(cardShows()) << "a lifted card is over the toolbar";
  // An order equal to LiftedOverCanvasOrder is already enough to put a canvas above the lifted
  // card.
  canvas->SetSortingOrder(SortingLayers::LiftedOverCanvasOrder);
  app->Step();
  EXPECT_FALSE(cardShows()) << "a lifted card is under a screen above the bars";
}

TEST_F(FrameTest, GroupAlphaFadesAndDisabledCanvasVanishes) {
  auto* group = toolbar->GetGameObject()->AddComponent<UI::CanvasGroup>();
  // The expected colour is the mean of bar and background: red (200 + 20) / 2 = 110, green (40 +
  // 90) / 2 = 65, and blue 40 in both.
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
  // Both counters are running totals, so they are read after the first frame has filled the caches
  // and later compared with that baseline.
  uint64_t misses = backend.Renderer().Cache().Misses();
  uint64_t layouts = label->Block().LayoutCount();
  backend.DrawFrame();
  backend.DrawFrame();
  EXPECT_EQ(backend.Renderer().Cache().Misses(), misses);
  EXPECT_EQ(label->Block().LayoutCount(), layouts);
  // New text must cost one more layout and no more, however often the block is asked for its size
  // while drawing.
  label->SetText("<b>Score 1300</b>");
  backend.DrawFrame();
  EXPECT_EQ(label->Block().LayoutCount(), layouts + 1);
}

TEST_F(FrameTest, ScreenshotWritesTheFrameAsPng) {
  // The process id in the name keeps test processes that run side by side from writing over each
  // other's file.
  auto path = std::filesystem::temp_directory_path() / ("frame_" + std::to_string(::getpid()) + ".png");
  std::string error;
  // No DrawFrame comes before this call, so the screenshot has to draw the frame itself.
  ASSERT_TRUE(backend.SaveScreenshot(path.string(), error)) << error;
  auto loaded = PngFile::Load(path.string(), &error);
  ASSERT_TRUE(loaded.has_value()) << error;
  EXPECT_EQ(loaded->Width(), 540);
  EXPECT_EQ(loaded->Height(), 960);
  EXPECT_TRUE(Near(loaded->Pixel(270, 900), Rgba8{200, 40, 40, 255}, 2));
  std::set<uint32_t> colours;
  // A sample of every seventh pixel in both directions is enough to count colours. A blank frame
  // would give one.
  for (int y = 0; y < 960; y += 7) {
    for (int x = 0; x < 540; x += 7) { colours.insert(loaded->Pixel(x, y)); }
  }
  EXPECT_GT(colours.size(), 10u) << "a blank frame";
  std::filesystem::remove(path);
}

TEST_F(FrameTest, FlippedCardAndWorldLabelDraw) {
  // The label is a child of the card, so it takes on the card's mirrored scale. It shares the
  // card's sorting layer, and order 1 puts it above the card's face.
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
      // Counts strongly red pixels in the middle of the screen, which leaves out the red toolbar
      // below row 840.
      red += (p.r > 180 && p.g < 80) ? 1 : 0;
    }
  }
  EXPECT_GT(red, 100);
}

// Compares exactly, with no tolerance. Sizes are checked first, because the row comparison reads
// a's width from both surfaces.
bool SameFrame(const Surface& a, const Surface& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) { return false; }
  for (int y = 0; y < a.Height(); ++y) {
    if (!std::equal(a.Row(y), a.Row(y) + a.Width(), b.Row(y))) { return false; }
  }
  return true;
}

// Overlapping rectangles count twice. The width is widened before the multiplication, so the
// product is made in 64 bits.
int64_t Area(const std::vector<RectI>& rects) {
  int64_t n = 0;
  for (const RectI& r : rects) { n += static_cast<int64_t>(r.w) * r.h; }
  return n;
}

TEST_F(FrameTest, MovedCardRedrawsOnlyAroundItAndMatchesAWholeRedraw) {
  backend.DrawFrame();
  EXPECT_EQ(Area(backend.Damage()), 540 * 960);
  backend.DrawFrame();
  EXPECT_TRUE(backend.Damage().empty()) << "an unchanged frame redraws nothing";
  cardRenderer->GetTransform()->SetPosition(Vector3{0.05f, -0.03f, 0});
  // PixelsTouched keeps growing over the backend's life, so the cost of one frame is the
  // difference between two readings.
  uint64_t touched = backend.Renderer().PixelsTouched();
  backend.DrawFrame();
  ASSERT_FALSE(backend.Damage().empty());
  // A third of the screen is 172800 pixels. The damage has to hold both the card's old place and
  // its new one and still stay below that.
  EXPECT_LT(Area(backend.Damage()), 540 * 960 / 3);
  EXPECT_LT(backend.Renderer().PixelsTouched() - touched, static_cast<uint64_t>(540 * 960));
  // A new backend has no earlier frame and draws everything, which makes it the reference: a
  // partial redraw must end in the very same pixels.
  SoftwareRenderBackend whole;
  whole.DrawFrame();
  EXPECT_TRUE(SameFrame(backend.Frame(), whole.Frame()));
  // Text changes too.
  label->SetText("<b>Score 99</b>");
  backend.DrawFrame();
  whole.Resize(1, 1);  // forgets what it drew: the next frame is whole
  whole.DrawFrame();
  EXPECT_TRUE(SameFrame(backend.Frame(), whole.Frame()));
}

// Draws into pixels it is handed, as the window's presenter does with the window's buffer.
class BorrowingBackend : public SoftwareRenderBackend {
 public:
  // Not owned. It must be set before the first DrawFrame, and the vector must outlive the frames
  // drawn into it.
  std::vector<uint32_t>* buffer = nullptr;

 protected:
  void PrepareFrame(Surface& frame, int width, int height) override {
    buffer->resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    // Still the same memory, so the last frame's pixels are in place and the next one may redraw
    // just its damage. Going on from here each time would invalidate each frame and draw it whole.
    if (frame.Borrowed() && frame.Data() == buffer->data()) { return; }
    frame.Borrow(buffer->data(), width, height);
    // The newly borrowed pixels do not hold the last frame, so without this the parts outside the
    // damage would keep whatever was in the buffer.
    InvalidateAll();
  }
};

TEST_F(FrameTest, FrameDrawnIntoBorrowedPixelsMatchesItsOwnAndStartsAgainInNewOnes) {
  // Declared before the backend, so the vectors are destroyed after it and the borrowed pointer
  // stays valid throughout.
  std::vector<uint32_t> first, second;
  BorrowingBackend borrowing;
  borrowing.buffer = &first;
  borrowing.DrawFrame();
  EXPECT_TRUE(borrowing.Frame().Borrowed());
  EXPECT_EQ(borrowing.Frame().Data(), first.data());
  cardRenderer->GetTransform()->SetPosition(Vector3{0.05f, -0.03f, 0});
  borrowing.DrawFrame();
  EXPECT_LT(Area(borrowing.Damage()), 540 * 960 / 3) << "the borrowed pixels keep the last frame";
  backend.DrawFrame();
  EXPECT_TRUE(SameFrame(borrowing.Frame(), backend.Frame()));

  // New pixels know nothing of the last frame: the next one is drawn whole into them.
  borrowing.buffer = &second;
  borrowing.DrawFrame();
  EXPECT_EQ(Area(borrowing.Damage()), 540 * 960);
  EXPECT_EQ(borrowing.Frame().Data(), second.data());
  EXPECT_TRUE(SameFrame(borrowing.Frame(), backend.Frame()));
}

TEST_F(FrameTest, LazyBackendDrawsOnlyForAScreenshot) {
  // Built with true, the backend ignores DrawFrame: it counts no frames and its surface stays
  // empty until a screenshot is asked for.
  SoftwareRenderBackend lazy(true);
  lazy.DrawFrame();
  lazy.DrawFrame();
  EXPECT_EQ(lazy.FramesDrawn(), 0u);
  EXPECT_TRUE(lazy.Frame().Empty());
  auto path = std::filesystem::temp_directory_path() / ("lazy_" + std::to_string(::getpid()) + ".png");
  std::string error;
  ASSERT_TRUE(lazy.SaveScreenshot(path.string(), error)) << error;
  backend.DrawFrame();
  EXPECT_TRUE(SameFrame(lazy.Frame(), backend.Frame()));
  std::filesystem::remove(path);
}

// One pair of draw lists, each in drawing order from bottom to top, with the rectangles that must
// be repainted to get from the first to the second.
struct ChangeCase {
  const char* name;
  std::vector<SoftwareRenderer::DrawRecord> before;
  std::vector<SoftwareRenderer::DrawRecord> after;
  std::vector<RectI> damage;
};

// A record is a region and a hash of what is drawn there. A match needs both, and also the same
// place in the order relative to the other matches.
TEST(SoftwareRenderBackendChanges, DamageIsWhatAppearedVanishedOrChangedPlaceInTheStack) {
  using R = SoftwareRenderer::DrawRecord;
  const R clear{RectI{0, 0, 100, 100}, 1};
  const R a{RectI{10, 10, 20, 20}, 2};
  const R aMoved{RectI{60, 60, 20, 20}, 2};
  // Same hash, moved by 2: the old x 10 to 30 and the new 12 to 32 overlap, so they are expected
  // as one rectangle, 22 wide.
  const R aNudged{RectI{12, 10, 20, 20}, 2};
  const R b{RectI{20, 20, 20, 20}, 3};
  // Same region under another hash, which stands for a changed look in an unchanged place.
  const R bRecoloured{RectI{20, 20, 20, 20}, 4};
  const std::vector<ChangeCase> cases = {
      {"unchanged", {clear, a, b}, {clear, a, b}, {}},
      {"moved far", {clear, a}, {clear, aMoved}, {a.region, aMoved.region}},
      {"nudged: one rectangle", {clear, a}, {clear, aNudged}, {RectI{10, 10, 22, 20}}},
      {"recoloured", {clear, a, b}, {clear, a, bRecoloured}, {b.region}},
      {"removed", {clear, a, b}, {clear, b}, {a.region}},
      {"raised over its neighbour", {clear, b, a}, {clear, a, b}, {b.region}},
  };
  for (const ChangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<RectI> damage = SoftwareRenderBackend::Changes(c.before, c.after);
    // The rectangles may come back in any order, so both lists are sorted the same way before they
    // are compared.
    auto order = [](const RectI& p, const RectI& q) {
      return std::tie(p.x, p.y, p.w, p.h) < std::tie(q.x, q.y, q.w, q.h);
    };
    std::sort(damage.begin(), damage.end(), order);
    std::vector<RectI> want = c.damage;
    std::sort(want.begin(), want.end(), order);
    EXPECT_EQ(damage, want);
  }
}

TEST(SoftwareRenderBackendChanges, ManyChangesMergeIntoFewRectangles) {
  std::vector<SoftwareRenderer::DrawRecord> before, after;
  // Forty boxes drop from y 0 to y 500, leaving 80 separate places to repaint, far above the limit
  // of 4 passed below.
  for (int k = 0; k < 40; ++k) {
    before.push_back({RectI{k * 20, 0, 10, 10}, static_cast<uint64_t>(k)});
    after.push_back({RectI{k * 20, 500, 10, 10}, static_cast<uint64_t>(k)});
  }
  std::vector<RectI> damage = SoftwareRenderBackend::Changes(before, after, 4);
  EXPECT_LE(damage.size(), 4u);
  // Merging may enlarge the damage but not lose a part of it: each old place must lie whole inside
  // a single rectangle, which holds when the intersection equals the place itself.
  for (const auto& r : before) {
    bool covered =
        std::any_of(damage.begin(), damage.end(), [&](const RectI& d) { return d.Intersect(r.region) == r.region; });
    EXPECT_TRUE(covered);
  }
}

}  // namespace
}  // namespace Engine::Render
