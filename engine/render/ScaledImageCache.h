#pragma once

// Scaled copies of texture regions, kept between frames. Redrawing an unchanged screen then costs
// only the blits: a card face is resampled once per size, not once per frame. The cache holds at most
// `maxBytes` of pixels: adding a copy drops the least recently used ones until it fits (the copy just
// made is never dropped, so a caller can use it before its next call). Entries unused for
// `maxIdleFrames` frames are dropped at the start of a frame. Copies too big for a small budget are
// not the cache's business: the renderer samples those straight into the target.

#include "engine/render/Geometry.h"
#include "engine/render/Surface.h"

#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <tuple>

namespace Engine::Render {

class ScaledImageCache {
 public:
  static constexpr size_t DefaultMaxBytes = size_t{6} << 20;
  explicit ScaledImageCache(size_t maxBytes = DefaultMaxBytes, uint64_t maxIdleFrames = 180);

  // The region `src` of `texture` resampled to width × height (both above 0).
  const Surface& Get(const Surface& texture, RectI src, int width, int height);
  void BeginFrame();
  void Clear();

  size_t Bytes() const { return _bytes; }
  size_t MaxBytes() const { return _maxBytes; }
  size_t Count() const { return _entries.size(); }
  uint64_t Misses() const { return _misses; }
  uint64_t Hits() const { return _hits; }

  // Area-weighted resampling of a region; exposed for the art builder and tests.
  static Surface Resample(const Surface& texture, RectI src, int width, int height);

 private:
  using Key = std::tuple<uint64_t, uint64_t, int, int, int, int, int, int>;
  using Lru = std::list<Key>;
  struct Entry {
    Surface surface;
    uint64_t lastUsed = 0;
    Lru::iterator place;
  };
  void Erase(const Key& key);

  size_t _maxBytes;
  uint64_t _maxIdleFrames;
  uint64_t _frame = 0;
  size_t _bytes = 0;
  uint64_t _misses = 0;
  uint64_t _hits = 0;
  std::map<Key, Entry> _entries;
  // Most recently used first.
  Lru _lru;
};

}  // namespace Engine::Render
