/*
 * Resamples texture regions with a separable triangle filter and keeps the results in a map,
 * beside a list of the same keys in order of use. Get moves a hit to the list's front, or else
 * makes room, resamples and inserts; Erase takes a copy out of map, list and byte count together,
 * so the three stay in step. Idle time is measured in BeginFrame calls, so that belongs once at
 * the start of each frame.
 */
#include "engine/render/ScaledImageCache.h"

#include "engine/render/Pixel.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Engine::Render {

namespace {

struct Tap {
  int first = 0;
  std::vector<float> weights;
};

// Triangle filter widened to the scale when shrinking, so every source pixel contributes.
std::vector<Tap> MakeTaps(int srcSize, int dstSize) {
  std::vector<Tap> taps(static_cast<size_t>(dstSize));
  double scale = static_cast<double>(srcSize) / dstSize;
  double support = std::max(1.0, scale);
  for (int i = 0; i < dstSize; ++i) {
    // Shrinking 4 pixels to 2 gives scale 2 and support 2: target 0 has its centre at 1.0, reaches
    // source 0 to 3 and gets raw weights 0.75, 0.75, 0.25 and 0, later divided by their sum of
    // 1.75.
    double centre = (i + 0.5) * scale;
    int lo = std::max(0, static_cast<int>(std::floor(centre - support)));
    int hi = std::min(srcSize - 1, static_cast<int>(std::ceil(centre + support)));
    Tap& tap = taps[static_cast<size_t>(i)];
    tap.first = lo;
    double sum = 0;
    for (int s = lo; s <= hi; ++s) {
      double w = 1.0 - std::abs((s + 0.5 - centre) / support);
      w = std::max(0.0, w);
      tap.weights.push_back(static_cast<float>(w));
      sum += w;
    }
    if (sum <= 0) {
      int nearest = std::clamp(static_cast<int>(centre), 0, srcSize - 1);
      tap.first = nearest;
      tap.weights.assign(1, 1.0f);
    } else {
      // Dividing by the sum also makes up for taps cut off at the border, so edges do not darken.
      for (float& w : tap.weights) { w = static_cast<float>(w / sum); }
    }
  }
  return taps;
}

}  // namespace

ScaledImageCache::ScaledImageCache(size_t maxBytes, uint64_t maxIdleFrames)
    : _maxBytes(maxBytes), _maxIdleFrames(maxIdleFrames) {}

Surface ScaledImageCache::Resample(const Surface& texture, RectI src, int width, int height) {
  src = src.Intersect(RectI{0, 0, texture.Width(), texture.Height()});
  Surface out(std::max(0, width), std::max(0, height));
  if (src.Empty() || out.Empty()) { return out; }
  std::vector<Tap> tx = MakeTaps(src.w, width);
  std::vector<Tap> ty = MakeTaps(src.h, height);
  // Horizontal pass into float rows of premultiplied channels, then vertical.
  std::vector<float> mid(static_cast<size_t>(src.h) * static_cast<size_t>(width) * 4);
  for (int y = 0; y < src.h; ++y) {
    const uint32_t* row = texture.Row(src.y + y) + src.x;
    float* m = mid.data() + static_cast<size_t>(y) * static_cast<size_t>(width) * 4;
    for (int x = 0; x < width; ++x) {
      const Tap& t = tx[static_cast<size_t>(x)];
      float a = 0, r = 0, g = 0, b = 0;
      for (size_t k = 0; k < t.weights.size(); ++k) {
        uint32_t p = row[t.first + static_cast<int>(k)];
        float w = t.weights[k];
        a += w * static_cast<float>(Pixel::A(p));
        r += w * static_cast<float>(Pixel::R(p));
        g += w * static_cast<float>(Pixel::G(p));
        b += w * static_cast<float>(Pixel::B(p));
      }
      m[x * 4 + 0] = a;
      m[x * 4 + 1] = r;
      m[x * 4 + 2] = g;
      m[x * 4 + 3] = b;
    }
  }
  auto clamp8 = [](float v) { return static_cast<uint32_t>(std::clamp(v + 0.5f, 0.0f, 255.0f)); };
  for (int y = 0; y < height; ++y) {
    const Tap& t = ty[static_cast<size_t>(y)];
    uint32_t* dst = out.Row(y);
    for (int x = 0; x < width; ++x) {
      float a = 0, r = 0, g = 0, b = 0;
      for (size_t k = 0; k < t.weights.size(); ++k) {
        const float* m = mid.data() + (static_cast<size_t>(t.first) + k) * static_cast<size_t>(width) * 4 +
                         static_cast<size_t>(x) * 4;
        float w = t.weights[k];
        a += w * m[0];
        r += w * m[1];
        g += w * m[2];
        b += w * m[3];
      }
      uint32_t ca = clamp8(a);
      // Rounding could lift a colour above alpha, which a premultiplied pixel must not have, hence
      // the cap.
      dst[x] = Pixel::Pack(ca, std::min(ca, clamp8(r)), std::min(ca, clamp8(g)), std::min(ca, clamp8(b)));
    }
  }
  out.Touch();
  return out;
}

const Surface& ScaledImageCache::Get(const Surface& texture, RectI src, int width, int height) {
  // The version is part of the key, so a changed texture misses, and its older copies stay until
  // age or the budget drops them.
  Key key{texture.Id(), texture.Version(), src.x, src.y, src.w, src.h, width, height};
  auto it = _entries.find(key);
  if (it != _entries.end()) {
    ++_hits;
    it->second.lastUsed = _frame;
    _lru.splice(_lru.begin(), _lru, it->second.place);
    return it->second.surface;
  }
  ++_misses;
  size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
  while (!_lru.empty() && _bytes + bytes > _maxBytes) { Erase(_lru.back()); }
  // Map nodes do not move, so the returned reference survives later inserts, but not the removal
  // of its entry by a later Get, BeginFrame or Clear.
  it = _entries.emplace(key, Entry{Resample(texture, src, width, height), _frame, {}}).first;
  _lru.push_front(key);
  it->second.place = _lru.begin();
  _bytes += bytes;
  return it->second.surface;
}

// The key may refer into the list node erased here, so it is read only for the look-up and both
// erasures go by iterator. It must be present, as the look-up is not checked.
void ScaledImageCache::Erase(const Key& key) {
  auto it = _entries.find(key);
  _bytes -= static_cast<size_t>(it->second.surface.Width()) * static_cast<size_t>(it->second.surface.Height()) * 4;
  _lru.erase(it->second.place);
  _entries.erase(it);
}

void ScaledImageCache::BeginFrame() {
  ++_frame;
  // The back of the list has the oldest lastUsed, so the loop can stop at the first entry young
  // enough. With a limit of 180, a copy last used in frame 10 survives frame 190 and goes in frame
  // 191.
  while (!_lru.empty() && _frame - _entries.find(_lru.back())->second.lastUsed > _maxIdleFrames) { Erase(_lru.back()); }
}

void ScaledImageCache::Clear() {
  _entries.clear();
  _lru.clear();
  _bytes = 0;
}

}  // namespace Engine::Render
