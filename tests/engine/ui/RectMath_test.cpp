/*
 * Checks the pure rectangle arithmetic on plain layout values, without an application or scene
 * objects. A layout and a parent rectangle go in, and the resulting edges are compared with
 * hand-computed ones. The later tests change a layout through one setter and then recompute the
 * rectangle, to show which edges moved and which stayed.
 */
#include "engine/ui/RectMath.h"

#include <gtest/gtest.h>

namespace Engine::UI {
namespace {

struct RectCase {
  const char* name;
  // Braces are filled in the order minimum anchor, maximum anchor, pivot, anchored position, size
  // delta.
  RectLayout layout;
  Rect parent;
  Rect expect;  // in the parent's space
};

TEST(RectMath, RectangleInParent) {
  const Rect parent(-50, -100, 100, 200);  // a 100 × 200 parent with a centred pivot
  // In the top-left case the anchor is at (-50, 100), the position moves the pivot to (-45, 95),
  // and a pivot on the top edge puts the bottom at 95 - 20 = 75. With insets, the size is the
  // anchor span plus the delta: 100 - 20 = 80 wide. A parent of zero size leaves just the delta as
  // the size.
  const RectCase cases[] = {
      {"centred fixed size",
       {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {20, 10}},
       parent,
       Rect(-10, -5, 20, 10)},
      {"stretched full", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, parent, parent},
      {"stretched with insets", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}}, parent, Rect(-40, -80, 80, 160)},
      {"top-left corner, pivot top-left", {{0, 1}, {0, 1}, {0, 1}, {5, -5}, {30, 20}}, parent, Rect(-45, 75, 30, 20)},
      {"bottom-right, pivot bottom-right", {{1, 0}, {1, 0}, {1, 0}, {-5, 5}, {30, 20}}, parent, Rect(15, -95, 30, 20)},
      {"horizontal stretch top strip", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 40}}, parent, Rect(-50, 60, 100, 40)},
      {"moved by anchored position",
       {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 20}, {5, 5}},
       parent,
       Rect(10, 20, 5, 5)},
      {"parent of zero size", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {3, 4}, {10, 10}}, Rect(0, 0, 0, 0), Rect(-2, -1, 10, 10)},
  };
  for (const RectCase& c : cases) {
    SCOPED_TRACE(c.name);
    Rect r = RectMath::RectInParent(c.layout, c.parent);
    EXPECT_FLOAT_EQ(r.x, c.expect.x);
    EXPECT_FLOAT_EQ(r.y, c.expect.y);
    EXPECT_FLOAT_EQ(r.width, c.expect.width);
    EXPECT_FLOAT_EQ(r.height, c.expect.height);
    EXPECT_FLOAT_EQ(r.YMax(), c.expect.YMax());
  }
}

TEST(RectMath, OffsetsMatchTheCornersFromTheAnchors) {
  struct Case {
    const char* name;
    RectLayout layout;
    Vector2 offsetMin;
    Vector2 offsetMax;
  };
  // The minimum offset is position - pivot * delta, the maximum is position + (1 - pivot) * delta.
  // For the centred case, x gives 0 - 0.5 * -20 = 10 and 0 + 0.5 * -20 = -10.
  const Case cases[] = {
      {"centred pivot", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}}, {10, 20}, {-10, -20}},
      {"pivot at origin", {{0, 0}, {1, 1}, {0, 0}, {5, 5}, {10, 10}}, {5, 5}, {15, 15}},
      {"pivot top-right", {{0.5f, 0.5f}, {0.5f, 0.5f}, {1, 1}, {0, 0}, {30, 10}}, {-30, -10}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RectMath::OffsetMin(c.layout), c.offsetMin);
    EXPECT_EQ(RectMath::OffsetMax(c.layout), c.offsetMax);
    // Setting them back changes nothing.
    RectLayout copy = c.layout;
    RectMath::SetOffsetMin(copy, c.offsetMin);
    RectMath::SetOffsetMax(copy, c.offsetMax);
    EXPECT_EQ(copy, c.layout);
  }
}

TEST(RectMath, SettingOneOffsetMovesOnlyThatEdge) {
  const Rect parent(0, 0, 200, 100);
  // The pivot is off centre on purpose: moving one edge must then change size delta and position
  // by different amounts. Here x ends with a delta of -10 and a position of 10 + 0.25 * -10 = 7.5.
  RectLayout l{{0, 0}, {1, 1}, {0.25f, 0.75f}, {0, 0}, {0, 0}};
  RectMath::SetOffsetMin(l, Vector2{10, 20});
  Rect r = RectMath::RectInParent(l, parent);
  EXPECT_FLOAT_EQ(r.x, 10);
  EXPECT_FLOAT_EQ(r.y, 20);
  EXPECT_FLOAT_EQ(r.XMax(), 200);
  EXPECT_FLOAT_EQ(r.YMax(), 100);
  RectMath::SetOffsetMax(l, Vector2{-30, -5});
  r = RectMath::RectInParent(l, parent);
  EXPECT_FLOAT_EQ(r.x, 10);
  EXPECT_FLOAT_EQ(r.XMax(), 170);
  EXPECT_FLOAT_EQ(r.YMax(), 95);
}

TEST(RectMath, SizeWithCurrentAnchorsAndPivotThatKeepsTheRect) {
  const Rect parent(0, 0, 200, 100);
  RectLayout l{{0.25f, 0}, {0.75f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
  RectMath::SetSizeWithCurrentAnchors(l, 0, 150, parent.Size());
  EXPECT_FLOAT_EQ(RectMath::Size(l, parent.Size()).x, 150);
  // The anchors span half of 200, so 100 units come from the parent and the delta supplies the
  // other 50.
  EXPECT_FLOAT_EQ(l.sizeDelta.x, 50);
  Rect before = RectMath::RectInParent(l, parent);
  // Moving the pivot alone would shift the rectangle, so the position has to make up for it: x
  // goes from 0 to -25 while the left edge stays at 25.
  RectMath::SetPivotKeepingRect(l, Vector2{0, 1}, parent.Size());
  Rect after = RectMath::RectInParent(l, parent);
  EXPECT_NEAR(after.x, before.x, 1e-4f);
  EXPECT_NEAR(after.y, before.y, 1e-4f);
  EXPECT_NEAR(after.width, before.width, 1e-4f);
}

}  // namespace
}  // namespace Engine::UI
