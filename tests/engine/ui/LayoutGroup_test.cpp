/*
 * These tests build small trees under the fixture's canvas, run layout over them and compare the
 * resulting rectangles with sums worked out by hand. Most force a rebuild on one root and read the
 * result at once; the last one leaves the work to a frame. Expected positions are in the space of
 * the parent's pivot, which sits in the middle, so left edges come out negative.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "UiFixture.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Engine::UI {
namespace {

class LayoutTest : public Testing::UiFixture {
 protected:
  // The starting size of 10 by 10 matches no size the tests expect, so a correct value proves that
  // the layout wrote it.
  LayoutElement* Element(RectTransform* parent, const std::string& name, float prefW, float prefH, float flexW = -1) {
    RectTransform* rt = Child(parent->GetGameObject(), name, {0, 0}, {10, 10});
    auto* e = rt->GetGameObject()->AddComponent<LayoutElement>();
    e->SetPreferredWidth(prefW);
    e->SetPreferredHeight(prefH);
    e->SetFlexibleWidth(flexW);
    return e;
  }
  // GetRect is relative to the element's own pivot, so adding the local position moves it into the
  // parent's space. In a 200 by 400 parent the edges then lie at x = -100 and 100, y = -200 and
  // 200.
  static Rect InParent(LayoutElement* e) {
    auto* rt = dynamic_cast<RectTransform*>(e->GetTransform());
    Rect r = rt->GetRect();
    Vector3 p = rt->LocalPosition();
    return Rect(p.x + r.x, p.y + r.y, r.width, r.height);
  }
};

TEST_F(LayoutTest, VerticalGroupStacksChildrenWithPaddingAndSpacing) {
  RectTransform* panel = Child(canvasObject, "Panel", {0, 0}, {200, 400});
  auto* group = panel->GetGameObject()->AddComponent<VerticalLayoutGroup>();
  group->SetPadding(RectOffset{10, 10, 20, 0});
  group->SetSpacing(5);
  group->SetChildForceExpandHeight(false);
  LayoutElement* a = Element(panel, "A", 50, 30);
  LayoutElement* b = Element(panel, "B", 50, 60);
  LayoutElement* hidden = Element(panel, "Hidden", 50, 1000);
  // An inactive child and one that ignores layout must both drop out. Counting either would add
  // 1000 and another gap to the preferred height checked below.
  hidden->GetGameObject()->SetActive(false);
  LayoutElement* ignored = Element(panel, "Ignored", 50, 1000);
  ignored->SetIgnoreLayout(true);
  LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
  // Parent space: the panel's top edge is at y = 200.
  Rect ra = InParent(a), rb = InParent(b);
  EXPECT_FLOAT_EQ(ra.YMax(), 200 - 20);
  EXPECT_FLOAT_EQ(ra.height, 30);
  EXPECT_FLOAT_EQ(rb.YMax(), 200 - 20 - 30 - 5);
  EXPECT_FLOAT_EQ(rb.height, 60);
  // Width controlled and expanded to the inner width.
  EXPECT_FLOAT_EQ(ra.width, 180);
  EXPECT_FLOAT_EQ(ra.x, -100 + 10);
  // 115 in total: top padding, two rows and one gap between them, with no gap after the last row.
  EXPECT_FLOAT_EQ(group->PreferredHeight(), 20 + 30 + 5 + 60);
}

TEST_F(LayoutTest, HorizontalGroupSharesSurplusByFlexibility) {
  RectTransform* bar = Child(canvasObject, "Bar", {0, 0}, {400, 50});
  auto* group = bar->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
  // With forced expansion off, only the flexible weights decide who gets the surplus.
  group->SetChildForceExpandWidth(false);
  group->SetChildForceExpandHeight(false);
  LayoutElement* fixed = Element(bar, "Fixed", 100, 50, 0);
  LayoutElement* one = Element(bar, "One", 50, 50, 1);
  LayoutElement* three = Element(bar, "Three", 50, 50, 3);
  LayoutRebuilder::ForceRebuildLayoutImmediate(bar);
  // Surplus 400 - 200 = 200 shared 1:3.
  EXPECT_FLOAT_EQ(InParent(fixed).width, 100);
  // The share is added to the preferred width: 50 + 200 * 1/4 = 100 here, and 50 + 200 * 3/4 = 200
  // for the next.
  EXPECT_FLOAT_EQ(InParent(one).width, 100);
  EXPECT_FLOAT_EQ(InParent(three).width, 200);
  EXPECT_FLOAT_EQ(InParent(one).x, -200 + 100);
}

TEST_F(LayoutTest, ChildAlignmentPlacesTheBlock) {
  struct Case {
    TextAnchor anchor;
    float expectX;
  };
  // The two children take 300 of 400 units, which leaves 100 free. Left, centre and right put 0,
  // 50 or 100 of that before the block, counted from the left edge at -200.
  constexpr Case cases[] = {
      {TextAnchor::UpperLeft, -200}, {TextAnchor::MiddleCenter, -150}, {TextAnchor::LowerRight, -100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.anchor));
    RectTransform* bar = Child(canvasObject, "Bar", {0, 0}, {400, 50});
    auto* group = bar->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    group->SetChildForceExpandWidth(false);
    group->SetChildAlignment(c.anchor);
    LayoutElement* a = Element(bar, "A", 100, 20, 0);
    Element(bar, "B", 200, 20, 0);
    LayoutRebuilder::ForceRebuildLayoutImmediate(bar);
    EXPECT_FLOAT_EQ(InParent(a).x, c.expectX);
  }
}

TEST_F(LayoutTest, ContentSizeFitterFollowsTheLabelAndTheGroup) {
  RectTransform* box = Child(canvasObject, "Box", {0, 0}, {300, 10});
  auto* label = box->GetGameObject()->AddComponent<Label>();
  label->SetFontSize(20);
  label->SetText("Short");
  auto* fitter = box->GetGameObject()->AddComponent<ContentSizeFitter>();
  // Only the height is fitted at first, so the width stays at 300 and longer text has to wrap and
  // grow downwards.
  fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  LayoutRebuilder::ForceRebuildLayoutImmediate(box);
  float oneLine = box->GetRect().height;
  // The box starts 10 high, so this fails if the fitter did nothing.
  EXPECT_GT(oneLine, 15);
  label->SetText("A much longer text that needs several lines in a box of three hundred units");
  LayoutRebuilder::ForceRebuildLayoutImmediate(box);
  EXPECT_GT(box->GetRect().height, oneLine * 2);
  fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
  label->SetText("Short");
  LayoutRebuilder::ForceRebuildLayoutImmediate(box);
  EXPECT_NEAR(box->GetRect().width, label->PreferredWidth(), 0.01f);
  EXPECT_LT(box->GetRect().width, 100);
}

TEST_F(LayoutTest, LayoutRootsRunLateInTheFrame) {
  RectTransform* panel = Child(canvasObject, "Panel", {0, 0}, {200, 400});
  auto* group = panel->GetGameObject()->AddComponent<VerticalLayoutGroup>();
  group->SetChildForceExpandHeight(false);
  LayoutElement* a = Element(panel, "A", 50, 30);
  // No rebuild is asked for here: stepping the frame alone has to lay out the new tree, and the
  // second frame has to pick up the changed height.
  Frame();
  EXPECT_FLOAT_EQ(InParent(a).height, 30);
  a->SetPreferredHeight(70);
  Frame();
  EXPECT_FLOAT_EQ(InParent(a).height, 70);
}

}  // namespace
}  // namespace Engine::UI
