#pragma once

// A list of many rows with only the visible ones alive: rows scrolled out of sight go back to a
// pool by template and are handed out again for the rows coming into sight. It sits on a scroll
// area (ScrollRect) and lays the rows out in that area's content, top to bottom (vertical) or left
// to right (horizontal), with padding at both ends and spacing between rows.
//
// Scroll position: distance (canvas units) from the list's start to the start of what is visible,
// 0..ScrollSize() (content size minus viewport size). The position of a data row is that of its near
// edge (Before) or far edge (After); jumping to a row brings a point of it (cellOffset 0..1 of its
// size) to a point of the viewport (scrollerOffset 0..1 of its size).

#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"
#include "engine/ui/IListViewDataSource.h"
#include "engine/ui/ListRowView.h"

#include <map>
#include <string>
#include <vector>

namespace Engine {
class RectTransform;
}

namespace Engine::UI {

class ScrollRect;

class RecyclingListView : public Component {
 public:
  enum class ScrollDirection { Vertical, Horizontal };
  enum class CellViewPosition { Before, After };

  RecyclingListView() = default;
  RecyclingListView(const RecyclingListView& other);
  ~RecyclingListView() override;

  IListViewDataSource* Delegate() const { return _delegate; }
  void SetDelegate(IListViewDataSource* source) { _delegate = source; }
  ScrollDirection Direction() const { return _direction; }
  void SetDirection(ScrollDirection d) { _direction = d; }
  float Spacing() const { return _spacing; }
  void SetSpacing(float s) { _spacing = s; }
  float PaddingStart() const { return _paddingStart; }
  float PaddingEnd() const { return _paddingEnd; }
  void SetPadding(float start, float end);
  ScrollRect* GetScrollRect() const;
  void SetScrollRect(ScrollRect* scrollRect);

  // A row view of the template's kind: one from the pool, or a new copy of the template.
  ListRowView* GetCellView(ListRowView* cellPrefab);
  // Asks the data source again; the scroll position becomes `scrollPositionFactor` × ScrollSize().
  void ReloadData(float scrollPositionFactor = 0);
  // Binds every visible row view again (RefreshCellView).
  void RefreshActiveCellViews();

  int NumberOfCells() const { return static_cast<int>(_sizes.size()); }
  float ScrollSize() const;
  float ScrollRectSize() const;
  float ScrollPosition() const;
  void SetScrollPosition(float position);
  float NormalizedScrollPosition() const;
  float GetScrollPositionForDataIndex(int dataIndex, CellViewPosition insertPosition) const;
  int GetCellViewIndexAtPosition(float position) const;
  void JumpToDataIndex(int dataIndex, float scrollerOffset = 0, float cellOffset = 0);
  // The visible row view of a data row (none when not in view).
  ListRowView* GetCellViewAtDataIndex(int dataIndex) const;
  std::vector<ListRowView*> ActiveCellViews() const;
  float LinearVelocity() const;
  // Rows made from templates so far (pool and active): recycling keeps this small.
  int CreatedCellViewCount() const { return _created; }

  void Awake() override;
  void LateUpdate() override;
  void RemapReferences(const ObjectRemap& map) override;

 private:
  RectTransform* ContentRect() const;
  float ContentSize() const;
  void LayoutContent();
  void RefreshVisible(bool force);
  void Recycle(ListRowView* view);
  void Place(ListRowView* view, int dataIndex);
  void Listen();

  IListViewDataSource* _delegate = nullptr;
  ScrollDirection _direction = ScrollDirection::Vertical;
  float _spacing = 0;
  float _paddingStart = 0;
  float _paddingEnd = 0;
  Handle<ScrollRect> _scrollRect;
  std::vector<float> _sizes;
  std::vector<float> _offsets;
  std::vector<Handle<ListRowView>> _active;
  std::map<std::string, std::vector<Handle<ListRowView>>> _pool;
  int _firstVisible = -1;
  int _lastVisible = -1;
  float _lastPosition = -1;
  float _lastViewSize = -1;
  int _created = 0;
  int _listenerId = 0;
  bool _refreshing = false;
};

}  // namespace Engine::UI
