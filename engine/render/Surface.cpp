/*
 * Holds an image whose pixels lie either in its own vector or in memory that belongs to someone
 * else, with _data pointing at whichever is in use. Borrowed() infers the case from an empty
 * _pixels beside a non-null _data, so code that changes the storage must keep the two in step.
 * Touch() raises the version, which makes the opacity cache stale; the cache is then refilled row
 * by row as rows are asked about. The const opacity queries write to that cache, so threads
 * sharing a surface need their own locking around them.
 */
#include "engine/render/Surface.h"

#include <algorithm>
#include <atomic>

namespace Engine::Render {

uint64_t Surface::NextId() {
  // Relaxed order is enough: ids need only differ between threads, and no other memory is
  // published through the counter.
  static std::atomic<uint64_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

Surface::Surface(int width, int height, uint32_t fill) {
  Resize(width, height, fill);
}

// _pixels is declared before _data, so it is already filled when _data is pointed at it. _owner
// stays empty, as the copy needs no one else's memory.
Surface::Surface(const Surface& other)
    : _width(other._width),
      _height(other._height),
      _pixels(other._data, other._data + other.PixelCount()),
      _data(_pixels.empty() ? nullptr : _pixels.data()),
      _id(other._id),
      _version(other._version),
      _opaqueVersion(other._opaqueVersion),
      _opaqueKnown(other._opaqueKnown),
      _opaque(other._opaque),
      _opaqueRuns(other._opaqueRuns) {}

Surface& Surface::operator=(const Surface& other) {
  // The temporary is built first, so a failed allocation leaves this surface as it was.
  if (this != &other) { *this = Surface(other); }
  return *this;
}

// Moving a vector hands over its buffer without relocating it, so other._data is still right for
// the new surface, owned or borrowed.
Surface::Surface(Surface&& other) noexcept
    : _width(other._width),
      _height(other._height),
      _pixels(std::move(other._pixels)),
      _data(other._data),
      _owner(std::move(other._owner)),
      _id(other._id),
      _version(other._version),
      _opaqueVersion(other._opaqueVersion),
      _opaqueKnown(other._opaqueKnown),
      _opaque(other._opaque),
      _opaqueRuns(std::move(other._opaqueRuns)) {
  other._width = other._height = 0;
  other._pixels.clear();
  other._data = nullptr;
}

Surface& Surface::operator=(Surface&& other) noexcept {
  if (this != &other) {
    _width = other._width;
    _height = other._height;
    _pixels = std::move(other._pixels);
    _data = other._data;
    _owner = std::move(other._owner);
    _id = other._id;
    _version = other._version;
    _opaqueVersion = other._opaqueVersion;
    _opaqueKnown = other._opaqueKnown;
    _opaque = other._opaque;
    _opaqueRuns = std::move(other._opaqueRuns);
    other._width = other._height = 0;
    other._pixels.clear();
    other._data = nullptr;
  }
  return *this;
}

size_t Surface::PixelCount() const {
  return static_cast<size_t>(_width) * static_cast<size_t>(_height);
}

void Surface::Borrow(uint32_t* pixels, int width, int height) {
  // The swap frees the old memory, where clear() would keep the capacity.
  std::vector<uint32_t>().swap(_pixels);
  _width = pixels != nullptr ? std::max(0, width) : 0;
  _height = pixels != nullptr ? std::max(0, height) : 0;
  _data = _width > 0 && _height > 0 ? pixels : nullptr;
  _owner.reset();
  Touch();
}

void Surface::Map(std::shared_ptr<const void> owner, uint32_t* pixels, int width, int height) {
  Borrow(pixels, width, height);
  // Set after Borrow, which resets _owner.
  _owner = std::move(owner);
}

void Surface::Own() {
  if (!Borrowed()) { return; }
  // Copied before _owner is released, since that may free the source. The version stays the same
  // because the pixel values do.
  _pixels.assign(_data, _data + PixelCount());
  _data = _pixels.data();
  _owner.reset();
}

void Surface::ResetOpaque() const {
  // _opaqueVersion starts at the largest uint64_t, so the first query on a new surface finds a
  // mismatch and sizes the rows.
  if (_opaqueVersion == _version) { return; }
  _opaqueRuns.assign(static_cast<size_t>(_height), {-1, -1});
  _opaqueKnown = false;
  _opaqueVersion = _version;
}

std::pair<int, int> Surface::RunOf(int y) const {
  auto& run = _opaqueRuns[static_cast<size_t>(y)];
  if (run.first < 0) {
    const uint32_t* row = Row(y);
    // The widest run around the middle: rounded corners and soft edges stay blended.
    int mid = _width / 2;
    // With width 8 and columns 2 to 6 opaque, both ends start at 4 and the run becomes {2, 7}. If
    // the middle pixel is not opaque, r never moves and the row is stored as {0, 0}, which differs
    // from the unread mark {-1, -1}.
    int l = mid, r = mid;
    while (l > 0 && (row[l - 1] >> 24) == 0xFF) { --l; }
    while (r < _width && (row[r] >> 24) == 0xFF) { ++r; }
    if (r <= mid) { l = r = 0; }
    run = {l, r};
  }
  return run;
}

bool Surface::IsOpaque() const {
  ResetOpaque();
  if (!_opaqueKnown) {
    // Up to the first row that is not opaque all through.
    bool all = _data != nullptr && PixelCount() > 0;
    for (int y = 0; all && y < _height; ++y) {
      const auto run = RunOf(y);
      all = run.first == 0 && run.second == _width;
    }
    _opaque = all;
    _opaqueKnown = true;
  }
  return _opaque;
}

std::pair<int, int> Surface::OpaqueRun(int y) const {
  ResetOpaque();
  if (y < 0 || y >= _height || _data == nullptr) { return {0, 0}; }
  return RunOf(y);
}

bool Surface::RowOpaque(int y, int x0, int x1) const {
  ResetOpaque();
  if (y < 0 || y >= _height || _data == nullptr) { return false; }
  const auto run = RunOf(y);
  // Only the middle run counts: opaque pixels beyond a gap still give false, and so does an empty
  // span.
  return x0 >= run.first && x1 <= run.second && x0 < x1;
}

void Surface::Fill(uint32_t value) {
  if (_data != nullptr) { std::fill(_data, _data + PixelCount(), value); }
  Touch();
}

void Surface::Resize(int width, int height, uint32_t fill) {
  _width = std::max(0, width);
  _height = std::max(0, height);
  // PixelCount() reads the new width and height, so they are set first. Borrowed pixels are not
  // written to.
  _pixels.assign(PixelCount(), fill);
  _data = _pixels.empty() ? nullptr : _pixels.data();
  _owner.reset();
  Touch();
}

}  // namespace Engine::Render
