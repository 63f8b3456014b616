/*
 * Exercises rectangles in a live tree, where anchors, the canvas scale and parent changes all feed
 * into world positions. The canvas is 540 by 960 with its middle at (270, 480), and most expected
 * values are written as offsets from that point. World values are in screen pixels, while sizes
 * and anchored positions are in canvas units.
 */
#include "engine/ui/RectTransform.h"

#include "UiFixture.h"

#include "engine/platform/Screen.h"

namespace Engine::UI {
namespace {

using Testing::UiFixture;

class RectTransformTest : public UiFixture {};

TEST_F(RectTransformTest, CanvasCoversTheScreenInCanvasUnits) {
  EXPECT_EQ(canvasRect->GetRect().Size(), (Vector2{540, 960}));
  // A factor of 2 halves the size in units, but the middle stays at the same pixel.
  canvas->SetScaleFactor(2);
  EXPECT_EQ(canvasRect->GetRect().Size(), (Vector2{270, 480}));
  EXPECT_EQ(canvasRect->Position(), (Vector3{270, 480, 0}));
  Screen::State().Resize(1000, 500);
  EXPECT_EQ(canvasRect->GetRect().Size(), (Vector2{500, 250}));
}

TEST_F(RectTransformTest, WorldCornersFollowAnchorsAndScale) {
  canvas->SetScaleFactor(2);
  RectTransform* rt = Child(canvasObject, "Box", Vector2{10, 20}, Vector2{50, 30}, Vector2{0, 0});
  // With anchor and pivot both at the bottom left, the box spans (10, 20) to (60, 50) in units,
  // which doubles to (20, 40) and (120, 100) in pixels.
  rt->SetPivot(Vector2{0, 0});
  auto c = rt->GetWorldCorners();
  EXPECT_EQ(c[0], (Vector3{20, 40, 0}));
  EXPECT_EQ(c[2], (Vector3{120, 100, 0}));
  Rect w = rt->WorldRect();
  EXPECT_FLOAT_EQ(w.width, 100);
  EXPECT_FLOAT_EQ(w.YMax(), 100);
}

TEST_F(RectTransformTest, ChildrenFollowAParentThatResizes) {
  RectTransform* panel = Child(canvasObject, "Panel", Vector2{0, 0}, Vector2{200, 100});
  RectTransform* corner = Child(panel->GetGameObject(), "Corner", Vector2{0, 0}, Vector2{10, 10}, Vector2{1, 1});
  EXPECT_EQ(corner->Position(), (Vector3{270 + 100, 480 + 50, 0}));
  // The child is not touched; its anchor on the panel's right edge moves from 100 to 200 units off
  // the middle.
  panel->SetSizeDelta(Vector2{400, 100});
  EXPECT_EQ(corner->Position(), (Vector3{270 + 200, 480 + 50, 0}));
}

TEST_F(RectTransformTest, MovingTheWorldPositionMovesTheAnchoredPosition) {
  RectTransform* rt = Child(canvasObject, "Box", Vector2{0, 0}, Vector2{10, 10});
  rt->SetPosition(Vector3{300, 500, 0});
  EXPECT_EQ(rt->AnchoredPosition(), (Vector2{30, 20}));
  rt->SetAnchoredPosition(Vector2{-10, 0});
  EXPECT_EQ(rt->Position(), (Vector3{260, 480, 0}));
}

TEST_F(RectTransformTest, ReparentingKeepsTheWorldPlace) {
  RectTransform* a = Child(canvasObject, "A", Vector2{-100, 0}, Vector2{100, 100});
  RectTransform* b = Child(canvasObject, "B", Vector2{100, 0}, Vector2{100, 100});
  RectTransform* item = Child(a->GetGameObject(), "Item", Vector2{5, 5}, Vector2{10, 10});
  Vector3 before = item->Position();
  // The item sits at x = 270 - 100 + 5 = 175 in the world. The new parent's middle is at 370, so
  // keeping the place needs an anchored x of -195.
  item->SetParent(b, true);
  EXPECT_EQ(item->Position(), before);
  EXPECT_EQ(item->AnchoredPosition(), (Vector2{-195, 5}));
  item->SetAsFirstSibling();
  EXPECT_EQ(item->SiblingIndex(), 0);
}

TEST_F(RectTransformTest, InsetFromParentEdge) {
  RectTransform* panel = Child(canvasObject, "Panel", Vector2{0, 0}, Vector2{200, 100});
  RectTransform* row = Child(panel->GetGameObject(), "Row", Vector2{0, 0}, Vector2{50, 50});
  row->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 30);
  // Each call sets one axis, so this one must leave the top inset and height as they were.
  row->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 5, 40);
  Rect w = row->WorldRect();
  EXPECT_FLOAT_EQ(w.x, 270 - 100 + 5);
  EXPECT_FLOAT_EQ(w.YMax(), 480 + 50 - 10);
  EXPECT_FLOAT_EQ(w.width, 40);
  EXPECT_FLOAT_EQ(w.height, 30);
}

}  // namespace
}  // namespace Engine::UI
