/*
 * Shows a long list through a small set of row views that are reused as the user scrolls.
 * ReloadData asks the delegate for the count and sizes, builds _sizes and _offsets, sizes the
 * content and sets the scroll position. From then on RefreshVisible, called by the scroll
 * listener, SetScrollPosition or LateUpdate, turns the position into a range of row indices,
 * recycles rows outside it and asks the delegate for the missing ones. Positions and indices all
 * rest on the two arrays, so changes in the data need another ReloadData.
 */
#include "engine/ui/RecyclingListView.h"

#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/ObjectRemap.h"

namespace Engine::UI {

// Copies the settings alone. The arrays, active rows, pool and listener id start empty, so the
// copy shares no row views with the original and needs its own ReloadData.
RecyclingListView::RecyclingListView(const RecyclingListView& other)
    : Component(other),
      _delegate(other._delegate),
      _direction(other._direction),
      _spacing(other._spacing),
      _paddingStart(other._paddingStart),
      _paddingEnd(other._paddingEnd),
      _scrollRect(other._scrollRect) {}

RecyclingListView::~RecyclingListView() = default;

// The start padding is built into _offsets by ReloadData, so a new value moves the rows only after
// the next reload.
void RecyclingListView::SetPadding(float start, float end) {
  _paddingStart = start;
  _paddingEnd = end;
}

ScrollRect* RecyclingListView::GetScrollRect() const {
  if (ScrollRect* s = _scrollRect.Get()) { return s; }
  return GetComponent<ScrollRect>();
}

void RecyclingListView::SetScrollRect(ScrollRect* scrollRect) {
  _scrollRect = Handle<ScrollRect>(scrollRect);
  _listenerId = 0;
  Listen();
}

void RecyclingListView::Listen() {
  ScrollRect* s = GetScrollRect();
  // A non-zero id marks an existing subscription, so the calls from both Awake and ReloadData do
  // not add a second one.
  if (s != nullptr && _listenerId == 0) {
    // The callback holds a handle instead of a raw pointer, because the scroll area may outlive
    // the list.
    Handle<RecyclingListView> self(this);
    _listenerId = s->OnValueChanged().AddPersistentListener([self](Vector2) {
      if (RecyclingListView* list = self.Get()) { list->RefreshVisible(false); }
    });
  }
}

RectTransform* RecyclingListView::ContentRect() const {
  ScrollRect* s = GetScrollRect();
  return s != nullptr ? s->Content() : nullptr;
}

float RecyclingListView::ContentSize() const {
  if (_sizes.empty()) { return _paddingStart + _paddingEnd; }
  // The last offset already holds the start padding and the spacing between rows. Paddings of 10,
  // spacing 5 and two rows of 50 give offsets 10 and 65 and a content size of 65 + 50 + 10 = 125.
  return _offsets.back() + _sizes.back() + _paddingEnd;
}

float RecyclingListView::ScrollRectSize() const {
  ScrollRect* s = GetScrollRect();
  if (s == nullptr) { return 0; }
  Rect view = s->ViewRect();
  return _direction == ScrollDirection::Vertical ? view.height : view.width;
}

float RecyclingListView::ScrollSize() const {
  return std::max(0.0f, ContentSize() - ScrollRectSize());
}

float RecyclingListView::ScrollPosition() const {
  ScrollRect* s = GetScrollRect();
  if (s == nullptr) { return 0; }
  float size = ScrollSize();
  // The vertical normalized position is 1 at the top, while list positions count from the top
  // down, hence the inversion.
  if (_direction == ScrollDirection::Vertical) { return (1.0f - s->VerticalNormalizedPosition()) * size; }
  return s->HorizontalNormalizedPosition() * size;
}

void RecyclingListView::SetScrollPosition(float position) {
  ScrollRect* s = GetScrollRect();
  float size = ScrollSize();
  if (s == nullptr) { return; }
  // With nothing to scroll, n is 0, which means the start of the list in both directions and
  // avoids a division by zero.
  float n = size > 0 ? std::clamp(position, 0.0f, size) / size : 0.0f;
  if (_direction == ScrollDirection::Vertical) {
    s->SetVerticalNormalizedPosition(1.0f - n);
  } else {
    s->SetHorizontalNormalizedPosition(n);
  }
  RefreshVisible(false);
}

float RecyclingListView::NormalizedScrollPosition() const {
  float size = ScrollSize();
  return size > 0 ? ScrollPosition() / size : 0.0f;
}

float RecyclingListView::GetScrollPositionForDataIndex(int dataIndex, CellViewPosition insertPosition) const {
  if (_sizes.empty()) { return 0; }
  size_t i = static_cast<size_t>(std::clamp(dataIndex, 0, NumberOfCells() - 1));
  return insertPosition == CellViewPosition::Before ? _offsets[i] : _offsets[i] + _sizes[i];
}

int RecyclingListView::GetCellViewIndexAtPosition(float position) const {
  if (_sizes.empty()) { return -1; }
  // Finds the last row starting at or before the position, which needs _offsets in ascending
  // order. With offsets 10 and 65, position 60 gives row 0, so a gap counts to the row before it;
  // position 5 gives -1, which is clamped to 0.
  auto it = std::upper_bound(_offsets.begin(), _offsets.end(), position);
  int index = static_cast<int>(it - _offsets.begin()) - 1;
  return std::clamp(index, 0, NumberOfCells() - 1);
}

void RecyclingListView::JumpToDataIndex(int dataIndex, float scrollerOffset, float cellOffset) {
  if (_sizes.empty()) { return; }
  size_t i = static_cast<size_t>(std::clamp(dataIndex, 0, NumberOfCells() - 1));
  // For a row at offset 200 with size 50 in a view of 300, both factors at 0.5 give 200 + 25 - 150
  // = 75, which centres the row. SetScrollPosition clamps targets beyond the ends.
  float target = _offsets[i] + _sizes[i] * cellOffset - ScrollRectSize() * scrollerOffset;
  SetScrollPosition(target);
}

ListRowView* RecyclingListView::GetCellViewAtDataIndex(int dataIndex) const {
  for (const Handle<ListRowView>& h : _active) {
    if (ListRowView* v = h.Get(); v != nullptr && v->dataIndex == dataIndex) { return v; }
  }
  return nullptr;
}

std::vector<ListRowView*> RecyclingListView::ActiveCellViews() const {
  std::vector<ListRowView*> out;
  for (const Handle<ListRowView>& h : _active) {
    if (ListRowView* v = h.Get()) { out.push_back(v); }
  }
  return out;
}

float RecyclingListView::LinearVelocity() const {
  ScrollRect* s = GetScrollRect();
  if (s == nullptr) { return 0; }
  return _direction == ScrollDirection::Vertical ? s->Velocity().y : s->Velocity().x;
}

ListRowView* RecyclingListView::GetCellView(ListRowView* cellPrefab) {
  if (cellPrefab == nullptr) { return nullptr; }
  const std::string& id = cellPrefab->cellIdentifier;
  auto& pool = _pool[id];
  // Pooled rows may have been destroyed meanwhile; their empty handles are dropped until a live
  // row turns up.
  while (!pool.empty()) {
    ListRowView* v = pool.back().Get();
    pool.pop_back();
    if (v != nullptr) {
      v->GetGameObject()->SetActive(true);
      return v;
    }
  }
  RectTransform* content = ContentRect();
  ListRowView* copy =
      GameObject::Instantiate(cellPrefab, content != nullptr ? content->GetGameObject() : GetGameObject());
  if (copy != nullptr) {
    // Recycle files the row under this id, so it has to equal the key looked up above.
    copy->cellIdentifier = id;
    copy->GetGameObject()->SetActive(true);
    ++_created;
  }
  return copy;
}

// Leaves _active alone: the callers rebuild or clear that list themselves.
void RecyclingListView::Recycle(ListRowView* view) {
  view->active = false;
  view->dataIndex = -1;
  view->GetGameObject()->SetActive(false);
  _pool[view->cellIdentifier].push_back(Handle<ListRowView>(view));
}

void RecyclingListView::LayoutContent() {
  RectTransform* content = ContentRect();
  if (content == nullptr) { return; }
  float size = ContentSize();
  if (_direction == ScrollDirection::Vertical) {
    // The content hangs from the top edge and stretches across the width. A size delta of 0 on the
    // cross axis means exactly as wide as the parent.
    content->SetAnchorMin(Vector2{0, 1});
    content->SetAnchorMax(Vector2{1, 1});
    content->SetPivot(Vector2{0.5f, 1});
    content->SetSizeDelta(Vector2{0, size});
  } else {
    content->SetAnchorMin(Vector2{0, 0});
    content->SetAnchorMax(Vector2{0, 1});
    content->SetPivot(Vector2{0, 0.5f});
    content->SetSizeDelta(Vector2{size, 0});
  }
}

void RecyclingListView::Place(ListRowView* view, int dataIndex) {
  auto* rt = dynamic_cast<RectTransform*>(view->GetTransform());
  if (rt == nullptr) { return; }
  size_t i = static_cast<size_t>(dataIndex);
  if (_direction == ScrollDirection::Vertical) {
    rt->SetAnchorMin(Vector2{0, 1});
    rt->SetAnchorMax(Vector2{1, 1});
    rt->SetPivot(Vector2{0.5f, 1});
    rt->SetSizeDelta(Vector2{0, _sizes[i]});
    // Offsets grow downwards from the top, but y grows upwards, so the sign flips.
    rt->SetAnchoredPosition(Vector2{0, -_offsets[i]});
  } else {
    rt->SetAnchorMin(Vector2{0, 0});
    rt->SetAnchorMax(Vector2{0, 1});
    rt->SetPivot(Vector2{0, 0.5f});
    rt->SetSizeDelta(Vector2{_sizes[i], 0});
    rt->SetAnchoredPosition(Vector2{_offsets[i], 0});
  }
}

void RecyclingListView::RefreshVisible(bool force) {
  // Moving the content or asking the delegate can lead back here. A nested run would change
  // _active while the outer one is still working on it.
  if (_refreshing) { return; }
  _refreshing = true;
  float position = ScrollPosition();
  float view = ScrollRectSize();
  _lastPosition = position;
  _lastViewSize = view;
  int first = -1, last = -1;
  if (!_sizes.empty() && view > 0) {
    first = GetCellViewIndexAtPosition(position);
    last = GetCellViewIndexAtPosition(position + view);
    // A row that only touches the far edge is not in view.
    if (last > first && _offsets[static_cast<size_t>(last)] >= position + view) { --last; }
  } else if (!_sizes.empty()) {
    // A viewport without any size still gets row 0.
    first = last = 0;
  }
  if (!force && first == _firstVisible && last == _lastVisible) {
    _refreshing = false;
    return;
  }
  // Recycle what left the visible range; keep what stays.
  std::vector<Handle<ListRowView>> kept;
  for (Handle<ListRowView>& h : _active) {
    ListRowView* v = h.Get();
    if (v == nullptr) { continue; }
    // A forced run recycles rows that stay in range too, so that the delegate binds them again.
    // With an empty list the range is -1 to -1, and every row with a real index leaves.
    if (force || v->dataIndex < first || v->dataIndex > last) {
      Recycle(v);
    } else {
      kept.push_back(h);
    }
  }
  _active = std::move(kept);
  if (_delegate != nullptr && first >= 0) {
    for (int i = first; i <= last; ++i) {
      if (GetCellViewAtDataIndex(i) != nullptr) { continue; }
      ListRowView* v = _delegate->GetCellView(*this, i, i);
      // A row the delegate declines stays empty until the range changes or a forced refresh asks
      // again.
      if (v == nullptr) { continue; }
      v->dataIndex = i;
      v->cellIndex = i;
      v->active = true;
      Place(v, i);
      _active.push_back(Handle<ListRowView>(v));
    }
  }
  _firstVisible = first;
  _lastVisible = last;
  Application::RequestRedraw();
  _refreshing = false;
}

void RecyclingListView::ReloadData(float scrollPositionFactor) {
  Listen();
  _sizes.clear();
  _offsets.clear();
  int n = _delegate != nullptr ? std::max(0, _delegate->GetNumberOfCells(*this)) : 0;
  float offset = _paddingStart;
  for (int i = 0; i < n; ++i) {
    // Negative sizes become zero, so a row cannot pull the offsets of later rows backwards.
    float size = std::max(0.0f, _delegate->GetCellViewSize(*this, i));
    _sizes.push_back(size);
    _offsets.push_back(offset);
    offset += size + _spacing;
  }
  // Must come before the scroll position is set, because a normalized position only has meaning
  // against the new content size.
  LayoutContent();
  // Every row is bound again, visible or not.
  for (Handle<ListRowView>& h : _active) {
    if (ListRowView* v = h.Get()) { Recycle(v); }
  }
  _active.clear();
  _firstVisible = _lastVisible = -1;
  ScrollRect* s = GetScrollRect();
  if (s != nullptr) { s->StopMovement(); }
  float size = ScrollSize();
  float n01 = std::clamp(scrollPositionFactor, 0.0f, 1.0f);
  if (s != nullptr) {
    // Holds back the refresh that the value-changed event would trigger; the forced one below does
    // the work once, at the final position.
    _refreshing = true;
    if (_direction == ScrollDirection::Vertical) {
      s->SetVerticalNormalizedPosition(size > 0 ? 1.0f - n01 : 1.0f);
    } else {
      s->SetHorizontalNormalizedPosition(size > 0 ? n01 : 0.0f);
    }
    _refreshing = false;
  }
  RefreshVisible(true);
}

void RecyclingListView::RefreshActiveCellViews() {
  // ActiveCellViews returns a separate vector, so a row may cause a refresh of the list without
  // disturbing this loop.
  for (ListRowView* v : ActiveCellViews()) { v->RefreshCellView(); }
}

void RecyclingListView::Awake() {
  Listen();
}

void RecyclingListView::LateUpdate() {
  // Catches what raises no scroll event, such as a resized viewport.
  if (ScrollPosition() != _lastPosition || ScrollRectSize() != _lastViewSize) { RefreshVisible(false); }
}

void RecyclingListView::RemapReferences(const ObjectRemap& map) {
  _scrollRect = Handle<ScrollRect>(map(_scrollRect.Get()));
}

}  // namespace Engine::UI
