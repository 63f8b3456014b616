#include "ads/offers/SnapHelper.h"

#include "engine/input/PointerEventData.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "tests/ads/AdsTestSupport.h"
#include "tests/support/PostCounter.h"

#include <gtest/gtest.h>

namespace {

using Engine::UI::ListRowView;
using Engine::UI::RecyclingListView;

class Cards : public Engine::UI::IListViewDataSource {
 public:
  int GetNumberOfCells(RecyclingListView&) override { return count; }
  float GetCellViewSize(RecyclingListView&, int) override { return SnapHelper::CellSize; }
  ListRowView* GetCellView(RecyclingListView& list, int, int) override { return list.GetCellView(prefab); }
  int count = 4;
  ListRowView* prefab = nullptr;
};

// A wall of four 650-unit cards in a 1080-unit list, paged by the helper. Drags are handed to it
// directly: the list itself does not move, so only the release decides.
class SnapHelperTest : public AdsTest {
 protected:
  void SetUp() override {
    Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
    canvas->AddComponent<Engine::RectTransform>();
    canvas->AddComponent<Engine::UI::Canvas>();
    Engine::GameObject* viewport = Engine::GameObject::Create("List", canvas);
    auto* rect = viewport->AddComponent<Engine::RectTransform>();
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetSizeDelta({1080, 500});
    viewport->AddComponent<Engine::UI::Image>();
    scroll = viewport->AddComponent<Engine::UI::ScrollRect>();
    Engine::GameObject* content = Engine::GameObject::Create("Content", viewport);
    auto* contentRect = content->AddComponent<Engine::RectTransform>();
    contentRect->SetSizeDelta({0, 500});
    scroll->SetContent(contentRect);
    scroll->SetViewport(rect);
    scroll->SetVertical(false);
    list = viewport->AddComponent<RecyclingListView>();
    list->SetDirection(RecyclingListView::ScrollDirection::Horizontal);
    list->SetPadding(215, 215);
    Engine::GameObject* templ = Engine::GameObject::Create("Card", canvas);
    templ->AddComponent<Engine::RectTransform>();
    cards.prefab = templ->AddComponent<ListRowView>();
    cards.prefab->cellIdentifier = "card";
    templ->SetActive(false);
    list->SetDelegate(&cards);
    snap = viewport->AddComponent<SnapHelper>();
    snap->list = list;
    snap->OnSwiped.AddListener([this] { ++swipes; });
    app.Step();
    list->ReloadData(0);
  }

  // A drag from x to x + dx (screen pixels; the screen has 160 dots per inch).
  void Drag(float x, float dx) {
    Engine::PointerEventData data;
    data.position = {x, 300};
    snap->OnBeginDrag(data);
    data.position = {x + dx, 300};
    snap->OnEndDrag(data);
    Seconds(1.0f);
  }
  float Position() const { return scroll->HorizontalNormalizedPosition(); }

  Cards cards;
  Engine::UI::ScrollRect* scroll = nullptr;
  RecyclingListView* list = nullptr;
  SnapHelper* snap = nullptr;
  int swipes = 0;
};

TEST_F(SnapHelperTest, ASwipeMovesOneCardInItsDirectionAndAShortDragSnapsBack) {
  ASSERT_GT(list->ScrollSize(), 0.0f);
  EXPECT_FLOAT_EQ(snap->Centre(0), 0.0f);
  // 0.3 cm is about 19 pixels: a 15-pixel drag is no swipe.
  Drag(600, -15);
  EXPECT_FLOAT_EQ(Position(), 0.0f);
  EXPECT_EQ(swipes, 0);
  // The finger moves left: the next card comes to the middle.
  Drag(600, -200);
  EXPECT_NEAR(Position(), snap->Centre(1), 1e-4);
  EXPECT_EQ(swipes, 1);
  Drag(600, -200);
  EXPECT_NEAR(Position(), snap->Centre(2), 1e-4);
  // Back to the right, one card.
  Drag(600, 200);
  EXPECT_NEAR(Position(), snap->Centre(1), 1e-4);
  EXPECT_EQ(swipes, 3);
}

TEST_F(SnapHelperTest, TheEndsHoldAgainstASwipeOutward) {
  Drag(600, 200);
  EXPECT_FLOAT_EQ(Position(), 0.0f);
  scroll->SetHorizontalNormalizedPosition(1.0f);
  Drag(600, -200);
  EXPECT_NEAR(Position(), 1.0f, 1e-4);
  EXPECT_NEAR(snap->Centre(cards.count), 1.0f, 1e-4);
}

}  // namespace
