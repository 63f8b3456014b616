/*
 * Drives a scrolling list that keeps row views only for the visible part of its data. The data
 * source supplies count and sizes, and hands out rows by asking the list for a view of the prefab,
 * which lets the list reuse old ones. Tests change the sizes first and then call ReloadData, which
 * makes the list read them. Scroll positions count units from the top of the content.
 */
#include "engine/ui/RecyclingListView.h"

#include "UiFixture.h"

#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"

#include <vector>

namespace Engine::UI {
namespace {

class Row : public ListRowView {
 public:
  // Declaring a copy constructor suppresses the implicit default one, so it has to be spelled out.
  Row() = default;
  Row(const Row&) = default;
  int refreshed = 0;
  void RefreshCellView() override { ++refreshed; }
};

class Rows : public IListViewDataSource {
 public:
  // Serves as both the row count and the row heights, so the two cannot disagree.
  std::vector<float> sizes;
  Row* prefab = nullptr;
  std::vector<int> asked;

  int GetNumberOfCells(RecyclingListView&) override { return static_cast<int>(sizes.size()); }
  float GetCellViewSize(RecyclingListView&, int i) override { return sizes[static_cast<size_t>(i)]; }
  ListRowView* GetCellView(RecyclingListView& list, int i, int) override {
    asked.push_back(i);
    return list.GetCellView(prefab);
  }
};

class RecyclingListViewTest : public Testing::UiFixture {
 protected:
  void SetUp() override {
    viewport = Child(canvasObject, "List", Vector2{0, 0}, Vector2{300, 500});
    viewport->GetGameObject()->AddComponent<Image>();
    scroll = viewport->GetGameObject()->AddComponent<ScrollRect>();
    content = Child(viewport->GetGameObject(), "Content", Vector2{0, 0}, Vector2{300, 0});
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    list = viewport->GetGameObject()->AddComponent<RecyclingListView>();
    GameObject* templ = GameObject::Create("RowTemplate", canvasObject);
    templ->AddComponent<RectTransform>();
    rows.prefab = templ->AddComponent<Row>();
    rows.prefab->cellIdentifier = "row";
    // The template is itself an object under the canvas, so it is switched off to act only as a
    // model for rows.
    templ->SetActive(false);
    // The default data is 10000 units tall in a viewport of 500, which leaves 9500 to scroll.
    rows.sizes.assign(100, 100.0f);
    list->SetDelegate(&rows);
  }

  std::vector<int> Visible() const {
    std::vector<int> out;
    for (ListRowView* v : list->ActiveCellViews()) { out.push_back(v->dataIndex); }
    // Sorted so that no test depends on the order of the active views; front and back are then the
    // lowest and highest visible rows.
    std::sort(out.begin(), out.end());
    return out;
  }

  RectTransform* viewport = nullptr;
  RectTransform* content = nullptr;
  ScrollRect* scroll = nullptr;
  RecyclingListView* list = nullptr;
  Rows rows;
};

TEST_F(RecyclingListViewTest, OnlyVisibleRowsAreAliveAndViewsAreReused) {
  list->ReloadData(0);
  EXPECT_EQ(list->NumberOfCells(), 100);
  EXPECT_FLOAT_EQ(list->ScrollSize(), 100 * 100 - 500);
  EXPECT_EQ(Visible(), (std::vector<int>{0, 1, 2, 3, 4}));
  // Steps of 37 stop mostly in the middle of rows, where six of them are partly visible at once.
  // The limit of seven below allows one spare and fails if scrolling keeps creating views.
  for (float p = 0; p <= 5000; p += 37) { list->SetScrollPosition(p); }
  EXPECT_LE(list->CreatedCellViewCount(), 7);
  list->SetScrollPosition(250);
  EXPECT_EQ(Visible(), (std::vector<int>{2, 3, 4, 5, 6, 7}));
  // Row views sit at their data rows.
  ListRowView* row3 = list->GetCellViewAtDataIndex(3);
  ASSERT_NE(row3, nullptr);
  auto* rt = dynamic_cast<RectTransform*>(row3->GetTransform());
  // Content grows downwards from its top, so row 3 lies at minus three row heights.
  EXPECT_FLOAT_EQ(rt->AnchoredPosition().y, -300);
  EXPECT_EQ(list->GetCellViewAtDataIndex(50), nullptr);
}

TEST_F(RecyclingListViewTest, ScrollPositionMathsWithPaddingAndSpacing) {
  rows.sizes = {50, 100, 150, 200, 250, 300};
  list->SetPadding(10, 20);
  list->SetSpacing(5);
  list->ReloadData(0);
  struct Case {
    int index;
    float before;
    float after;
  };
  // Leading padding puts row 0 at 10 to 60, and the gap of 5 starts row 1 at 65. Row 4 is not
  // listed but takes 530 to 780, which puts row 5 at 785.
  constexpr Case cases[] = {{0, 10, 60}, {1, 65, 165}, {2, 170, 320}, {3, 325, 525}, {5, 785, 1085}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_FLOAT_EQ(list->GetScrollPositionForDataIndex(c.index, RecyclingListView::CellViewPosition::Before),
                    c.before);
    EXPECT_FLOAT_EQ(list->GetScrollPositionForDataIndex(c.index, RecyclingListView::CellViewPosition::After), c.after);
    // One unit past the start is clearly inside the row, away from the shared boundary.
    EXPECT_EQ(list->GetCellViewIndexAtPosition(c.before + 1), c.index);
  }
  EXPECT_FLOAT_EQ(list->ScrollSize(), 1085 + 20 - 500);
}

TEST_F(RecyclingListViewTest, ReloadAtAFractionAndJumpToARow) {
  list->ReloadData(1);
  EXPECT_NEAR(list->ScrollPosition(), list->ScrollSize(), 0.01f);
  // The normalised position runs the other way: 0 is the bottom and 1 the top.
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0, 1e-4f);
  EXPECT_EQ(Visible().back(), 99);
  list->ReloadData(0.5f);
  EXPECT_NEAR(list->ScrollPosition(), list->ScrollSize() * 0.5f, 0.01f);
  list->JumpToDataIndex(40);
  EXPECT_NEAR(list->ScrollPosition(), 4000, 0.01f);
  EXPECT_EQ(Visible().front(), 40);
  // Centre row 40 in the viewport.
  list->JumpToDataIndex(40, 0.5f, 0.5f);
  EXPECT_NEAR(list->ScrollPosition(), 4050 - 250, 0.01f);
  // Clamped at the ends.
  list->JumpToDataIndex(99);
  // Row 99 starts at 9900, beyond the furthest position of 9500.
  EXPECT_NEAR(list->ScrollPosition(), list->ScrollSize(), 0.01f);
}

TEST_F(RecyclingListViewTest, RefreshRebindsActiveRows) {
  list->ReloadData(0);
  list->RefreshActiveCellViews();
  // Exactly one also means that the reload itself did not count as a refresh.
  for (ListRowView* v : list->ActiveCellViews()) { EXPECT_EQ(static_cast<Row*>(v)->refreshed, 1); }
}

TEST_F(RecyclingListViewTest, ShortListDoesNotScroll) {
  rows.sizes = {100, 100};
  // 200 units of content fit in the viewport, so any fraction of the scroll range is still 0.
  list->ReloadData(0.7f);
  EXPECT_FLOAT_EQ(list->ScrollSize(), 0);
  EXPECT_FLOAT_EQ(list->ScrollPosition(), 0);
  EXPECT_EQ(Visible(), (std::vector<int>{0, 1}));
}

TEST_F(RecyclingListViewTest, ScrollingTheAreaReportsThePosition) {
  list->ReloadData(0);
  std::vector<Vector2> seen;
  scroll->OnValueChanged().AddListener([&](Vector2 p) { seen.push_back(p); });
  scroll->SetVerticalNormalizedPosition(0.25f);
  // Reading the last entry of an empty vector would be undefined, so the test stops here if
  // nothing was reported.
  ASSERT_FALSE(seen.empty());
  EXPECT_NEAR(seen.back().y, 0.25f, 1e-4f);
  // A quarter up from the bottom is three quarters down from the top: 0.75 * 9500 = 7125.
  EXPECT_NEAR(list->ScrollPosition(), 0.75f * list->ScrollSize(), 0.05f);
}

}  // namespace
}  // namespace Engine::UI
