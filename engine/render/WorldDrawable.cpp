/*
 * Keeps one process-wide list of joined drawables and returns the visible ones in painting order.
 * The list holds plain pointers, so a drawable must leave before it dies; the destructor sees to
 * that. JoinWorld also stamps a rising serial, the last tie-break in Sorted.
 */
#include "engine/render/WorldDrawable.h"

#include "engine/render/SortingLayers.h"
#include "engine/runtime/Application.h"

#include <algorithm>

namespace Engine::Render {

namespace {

std::vector<WorldDrawable*>& Registry() {
  static std::vector<WorldDrawable*> all;
  return all;
}

}  // namespace

// The copy starts off the list with serial 0, whatever the source's state, and must join for
// itself.
WorldDrawable::WorldDrawable(const WorldDrawable& other)
    : _sortingLayer(other._sortingLayer),
      _sortingLayerIndex(other._sortingLayerIndex),
      _sortingOrder(other._sortingOrder) {}

WorldDrawable::~WorldDrawable() {
  LeaveWorld();
}

void WorldDrawable::SetSortingLayerName(std::string name) {
  // Looked up before the name is moved away.
  _sortingLayerIndex = SortingLayers::IndexOf(name);
  _sortingLayer = std::move(name);
  Application::RequestRedraw();
}

void WorldDrawable::SetSortingOrder(int order) {
  if (order != _sortingOrder) {
    _sortingOrder = order;
    Application::RequestRedraw();
  }
}

void WorldDrawable::JoinWorld() {
  static uint64_t serial = 0;
  if (!_joined) {
    Registry().push_back(this);
    _joined = true;
  }
  // Renewed even if already joined, which puts the drawable last, and so on top, among its equals.
  _serial = ++serial;
  Application::RequestRedraw();
}

void WorldDrawable::LeaveWorld() {
  if (_joined) {
    auto& reg = Registry();
    reg.erase(std::remove(reg.begin(), reg.end(), this), reg.end());
    _joined = false;
    Application::RequestRedraw();
  }
}

std::vector<WorldDrawable*> WorldDrawable::Sorted(const Camera& camera) {
  struct Item {
    WorldDrawable* d;
    float distance;
  };
  std::vector<Item> items;
  for (WorldDrawable* d : Registry()) {
    // The distance is worked out once per drawable, not in each comparison, and only for those
    // that will be drawn.
    if (d->ShouldDraw()) { items.push_back(Item{d, d->DrawDistance(camera)}); }
  }
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    if (a.d->_sortingLayerIndex != b.d->_sortingLayerIndex) {
      return a.d->_sortingLayerIndex < b.d->_sortingLayerIndex;
    }
    if (a.d->_sortingOrder != b.d->_sortingOrder) { return a.d->_sortingOrder < b.d->_sortingOrder; }
    if (a.distance != b.distance) { return a.distance > b.distance; }
    return a.d->_serial < b.d->_serial;
  });
  std::vector<WorldDrawable*> out;
  out.reserve(items.size());
  for (const Item& i : items) { out.push_back(i.d); }
  return out;
}

}  // namespace Engine::Render
