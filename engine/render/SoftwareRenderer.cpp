/*
 * Draws rectangles, images, glyph coverage and light effects on the CPU into a target surface of
 * premultiplied pixels. A draw call cuts its destination down to the current clip; then, if a
 * record list is set, it stores that region with a hash of its inputs and returns, otherwise it
 * writes the pixels. Whatever changes a call's pixels must therefore go into its hash, or the
 * change would not be noticed. Images needing another size mostly come from the scaled-image
 * cache. SetTarget drops the clips, so it comes before PushClip.
 */
#include "engine/render/SoftwareRenderer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <numbers>

namespace Engine::Render {
namespace {

// A source pixel over a target pixel, tinted first unless the tint is plain opaque white.
uint32_t OverTinted(uint32_t dst, uint32_t src, bool plain, Rgba8 tint) {
  if (!plain) { src = Pixel::Tint(src, tint); }
  return Pixel::Over(dst, src);
}

// What decides a draw call's pixels, folded into 64 bits.
class Hasher {
 public:
  explicit Hasher(uint64_t kind) { Add(kind); }
  Hasher& Add(uint64_t v) {
    // Multiplying and folding after each value makes the order count, so swapping x and y gives
    // another hash.
    _h = (_h ^ v) * 0x9E3779B97F4A7C15ull;
    _h ^= _h >> 31;
    return *this;
  }
  // Going through uint32_t avoids sign extension: -1 goes in as 0xFFFFFFFF.
  Hasher& Add(int v) { return Add(static_cast<uint64_t>(static_cast<uint32_t>(v))); }
  Hasher& Add(bool v) { return Add(uint64_t{v ? 1u : 0u}); }
  // Floats go in by their bits, so 0.0 and -0.0 count as different, which costs at most a needless
  // redraw.
  Hasher& Add(float v) { return Add(uint64_t{std::bit_cast<uint32_t>(v)}); }
  Hasher& Add(const RectI& r) { return Add(r.x).Add(r.y).Add(r.w).Add(r.h); }
  Hasher& Add(const RectF& r) { return Add(r.x).Add(r.y).Add(r.w).Add(r.h); }
  Hasher& Add(Rgba8 c) { return Add(uint64_t{Pixel::Pack(c.a, c.r, c.g, c.b)}); }
  // Id and version stand in for the pixels, so an edit to a surface is noticed here only if its
  // version changes.
  Hasher& Add(const Surface& s) { return Add(s.Id()).Add(s.Version()); }
  Hasher& Add(const SpriteBorder& b) { return Add(b.left).Add(b.bottom).Add(b.right).Add(b.top); }
  Hasher& Add(const Affine& m) { return Add(m.a).Add(m.b).Add(m.c).Add(m.d).Add(m.e).Add(m.f); }
  Hasher& AddBytes(const uint8_t* bytes, size_t n) {
    size_t k = 0;
    for (; k + 8 <= n; k += 8) {
      uint64_t v;
      std::memcpy(&v, bytes + k, 8);
      Add(v);
    }
    // The 0 to 7 bytes left over are padded with zeros. Adding the length keeps padding apart from
    // data: the single byte 5 and the two bytes 5, 0 give the same tail but different lengths.
    uint64_t tail = 0;
    if (k < n) { std::memcpy(&tail, bytes + k, n - k); }
    return Add(tail).Add(uint64_t{n});
  }
  uint64_t Value() const { return _h; }

 private:
  uint64_t _h = 0xCBF29CE484222325ull;
};

// The kind starts each hash, so that different kinds of call with equal values do not match.
enum : uint64_t { kClear = 1, kFill, kImage, kTransformed, kLinear, kRadial, kCoverage, kHoles, kBand };

// a + (b - a) * w / 256 on two premultiplied pixels, two channels per multiply.
uint32_t Lerp(uint32_t a, uint32_t b, uint32_t w) {
  // w runs from 0 to 256 with both ends included, so 256 yields b exactly. A channel needs at most
  // 255 * 256 = 65280, which fits its 16 bits, so nothing carries into the neighbour. For 100 and
  // 200 with w 64 the result is (100 * 192 + 200 * 64) >> 8 = 125.
  uint32_t iw = 256 - w;
  uint32_t rb = (((a & 0x00FF00FFu) * iw + (b & 0x00FF00FFu) * w) >> 8) & 0x00FF00FFu;
  uint32_t ag = (((a >> 8) & 0x00FF00FFu) * iw + ((b >> 8) & 0x00FF00FFu) * w) & 0xFF00FF00u;
  return rb | ag;
}

}  // namespace

// Until this is called again with null, draw calls append to the list instead of writing pixels.
// The caller owns the list and must keep it alive that long; it is emptied here so that each pass
// starts fresh.
void SoftwareRenderer::SetRecording(std::vector<DrawRecord>* records) {
  _records = records;
  if (_records != nullptr) { _records->clear(); }
}

void SoftwareRenderer::Record(const RectI& region, uint64_t hash) {
  if (!region.Empty()) { _records->push_back(DrawRecord{region, hash}); }
}

// Counts the whole region, including pixels that a draw skipped inside it.
void SoftwareRenderer::Wrote(const RectI& region) {
  _pixels += static_cast<uint64_t>(region.w) * static_cast<uint64_t>(region.h);
  _target->Touch();
}

void SoftwareRenderer::SetTarget(Surface* target) {
  _target = target;
  _clips.clear();
}

// Call this once per frame, not once per pass over the scene, because the cache measures idle time
// in these calls. Recording returns before any cache look-up, so a copy that is visible but not
// redrawn ages too.
void SoftwareRenderer::BeginFrame() {
  _cache.BeginFrame();
}

RectI SoftwareRenderer::Clip() const {
  RectI full{0, 0, _target ? _target->Width() : 0, _target ? _target->Height() : 0};
  // A pushed clip may reach beyond the target, so it is cut to the target's size here; the loops
  // that write pixels rely on that.
  return _clips.empty() ? full : _clips.back().Intersect(full);
}

// Each entry is already cut by the one below it, so the top alone is the effective clip and an
// inner clip can only narrow an outer one.
void SoftwareRenderer::PushClip(RectI clip) {
  _clips.push_back(_clips.empty() ? clip : _clips.back().Intersect(clip));
}

void SoftwareRenderer::PopClip() {
  if (!_clips.empty()) { _clips.pop_back(); }
}

// Replaces pixels instead of blending, even for a translucent colour. Under a clip only that part
// is overwritten, which lets a scene be redrawn one rectangle at a time without wiping the rest.
void SoftwareRenderer::Clear(Rgba8 color) {
  if (_target == nullptr) { return; }
  RectI r = Clip();
  if (_records != nullptr) {
    Record(r, Hasher(kClear).Add(color).Value());
    return;
  }
  if (_clips.empty()) {
    _target->Fill(Pixel::Premultiply(color));
    return;
  }
  uint32_t p = Pixel::Premultiply(color);
  for (int y = r.y; y < r.Bottom(); ++y) { std::fill(_target->Row(y) + r.x, _target->Row(y) + r.Right(), p); }
  Wrote(r);
}

void SoftwareRenderer::FillRect(const RectF& dst, Rgba8 color) {
  if (_target == nullptr || color.a == 0) { return; }
  RectI r = dst.Pixels().Intersect(Clip());
  if (r.Empty()) { return; }
  if (_records != nullptr) {
    // The unrounded rectangle is hashed, so a shift within a pixel counts as a change even if the
    // same pixels are covered.
    Record(r, Hasher(kFill).Add(dst).Add(color).Value());
    return;
  }
  uint32_t p = Pixel::Premultiply(color);
  for (int y = r.y; y < r.Bottom(); ++y) {
    uint32_t* row = _target->Row(y);
    if (color.a == 255) {
      std::fill(row + r.x, row + r.Right(), p);
    } else {
      for (int x = r.x; x < r.Right(); ++x) { row[x] = Pixel::Over(row[x], p); }
    }
  }
  Wrote(r);
}

// Only a whole texture already at the wanted size is returned as it is; a part of a texture
// becomes a cache entry even at its own size. Use the result before the next cache call, which may
// drop it.
const Surface& SoftwareRenderer::Sized(const Surface& texture, const RectI& src, int w, int h) {
  if (src.x == 0 && src.y == 0 && src.w == w && src.h == h && texture.Width() == w && texture.Height() == h) {
    return texture;
  }
  return _cache.Get(texture, src, w, h);
}

SoftwareRenderer::SizedImage SoftwareRenderer::SizedWithOrigin(const Surface& texture, const RectI& src, int w, int h) {
  const Surface& sized = Sized(texture, src, w, h);
  // The texture itself comes back when no scaling is needed; the part then starts at src's corner.
  const bool same = &sized == &texture;
  return SizedImage{sized, same ? src.x : 0, same ? src.y : 0};
}

void SoftwareRenderer::Blit(const Surface& image, int dx, int dy, Rgba8 tint, RectI region) {
  // region: the part of the target to write, already clipped; image pixel = target - (dx, dy).
  if (region.Empty() || tint.a == 0) { return; }
  bool plain = tint.IsOpaqueWhite();
  // An untinted opaque image hides what lies below it, so its rows can be copied without reading
  // the target.
  if (plain && image.IsOpaque()) {
    for (int y = region.y; y < region.Bottom(); ++y) {
      // Subtracting dx lets the row be indexed by target column: with dx 100, target column 105
      // reads image column 5. The region must lie inside the placed image, as nothing checks that
      // here.
      const uint32_t* src = image.Row(y - dy) - dx;
      std::copy(src + region.x, src + region.Right(), _target->Row(y) + region.x);
    }
    Wrote(region);
    return;
  }
  for (int y = region.y; y < region.Bottom(); ++y) {
    uint32_t* row = _target->Row(y);
    const uint32_t* src = image.Row(y - dy) - dx;
    int x = region.x;
    int end = region.Right();
    if (plain) {
      // Copy the opaque middle of the row, blend only its edges.
      auto run = image.OpaqueRun(y - dy);
      int l = std::max(run.first + dx, region.x);
      int r = std::min(run.second + dx, end);
      if (r > l) {
        for (; x < l; ++x) { row[x] = Pixel::Over(row[x], src[x]); }
        std::copy(src + l, src + r, row + l);
        x = r;
      }
    }
    for (; x < end; ++x) { row[x] = OverTinted(row[x], src[x], plain, tint); }
  }
  Wrote(region);
}

// Works out the three rectangles an image draw needs: src cut to the texture, px as the full
// destination in whole pixels, and region as its visible part. Scaling must go by px and writing
// by region, or a clipped image would be squeezed into its clip. Returns nothing when there is
// nothing to show.
std::optional<SoftwareRenderer::Placement> SoftwareRenderer::Place(const Surface& texture, const RectI& srcIn,
                                                                   const RectF& dst) const {
  RectI src = srcIn.Intersect(RectI{0, 0, texture.Width(), texture.Height()});
  RectI px = dst.Pixels();
  if (src.Empty() || px.Empty()) { return std::nullopt; }
  RectI region = px.Intersect(Clip());
  if (region.Empty()) { return std::nullopt; }
  return Placement{src, px, region};
}

void SoftwareRenderer::DrawImage(const Surface& texture, const RectI& srcIn, const RectF& dst, Rgba8 tint) {
  if (_target == nullptr) { return; }
  const std::optional<Placement> placed = Place(texture, srcIn, dst);
  if (!placed) { return; }
  const RectI& src = placed->src;
  const RectI& px = placed->px;
  const RectI& region = placed->region;
  if (_records != nullptr) {
    // The whole-pixel px is hashed rather than dst, so a move too small to change the pixel
    // rectangle does not count as a change.
    if (tint.a != 0) { Record(region, Hasher(kImage).Add(texture).Add(src).Add(px).Add(tint).Value()); }
    return;
  }
  if (px.w == src.w && px.h == src.h) {
    // Source column src.x has to land on target column px.x, so the offset is their difference;
    // the same holds for rows.
    Blit(texture, px.x - src.x, px.y - src.y, tint, region);
    return;
  }
  // A copy bigger than a good share of the cache (a table many screens wide) would push everything
  // else out and be resampled again and again; only its visible part is sampled, straight in.
  if (static_cast<size_t>(px.w) * static_cast<size_t>(px.h) * 4 > _cache.MaxBytes() / 4) {
    SampleScaled(texture, src, px, region, tint);
    return;
  }
  const Surface& sized = Sized(texture, src, px.w, px.h);
  Blit(sized, px.x, px.y, tint, region);
}

void SoftwareRenderer::SampleScaled(const Surface& texture, const RectI& src, const RectI& px, const RectI& region,
                                    Rgba8 tint) {
  if (tint.a == 0) { return; }
  // Per column and row: the first source pixel and the weight (0..256) of the next, as the
  // resampler's triangle filter gives them when enlarging.
  auto taps = [](std::vector<int>& out, int count, int first, int dstStart, int dstSize, int srcStart, int srcSize) {
    out.resize(static_cast<size_t>(count) * 2);
    double scale = static_cast<double>(srcSize) / dstSize;
    for (int i = 0; i < count; ++i) {
      // Pixel centres are mapped onto pixel centres, hence the two halves. Enlarging 2 pixels to
      // 4, target 1 gives 1.5 * 0.5 - 0.5 = 0.25, so source 0 with weight 64 for source 1. Target
      // 0 gives -0.25 and is clamped to the first pixel.
      double f = (first + i - dstStart + 0.5) * scale - 0.5;
      f = std::clamp(f, 0.0, static_cast<double>(srcSize - 1));
      int s0 = static_cast<int>(f);
      int w = static_cast<int>((f - s0) * 256.0 + 0.5);
      // The last source pixel has no successor inside the region. Weight 0 makes the callers skip
      // the read of the next column or row.
      if (s0 >= srcSize - 1) {
        s0 = srcSize - 1;
        w = 0;
      }
      out[static_cast<size_t>(i) * 2] = srcStart + s0;
      out[static_cast<size_t>(i) * 2 + 1] = w;
    }
  };
  taps(_columns, region.w, region.x, px.x, px.w, src.x, src.w);
  taps(_rows, region.h, region.y, px.y, px.h, src.y, src.h);
  const bool plain = tint.IsOpaqueWhite();
  // Mixing opaque pixels with Lerp keeps alpha at 255, so an untinted opaque texture needs no
  // blending with the target.
  const bool copy = plain && texture.IsOpaque();
  // Enlarged rows repeat their source rows: each source row is blended across once into a buffer, and
  // target rows only blend the two buffers they lie between.
  const size_t w = static_cast<size_t>(region.w);
  _spans.resize(2 * w);
  uint32_t* spans[2] = {_spans.data(), _spans.data() + w};
  int spanRow[2] = {-1, -1};
  auto span = [&](int sy) -> const uint32_t* {
    for (int k = 0; k < 2; ++k) {
      if (spanRow[k] == sy) { return spans[k]; }
    }
    // Replace the buffer not holding the row just before, which the next target rows may still need.
    int k = spanRow[0] == sy - 1 ? 1 : 0;
    const uint32_t* src = texture.Row(sy);
    for (size_t i = 0; i < w; ++i) {
      int sx = _columns[i * 2];
      uint32_t wx = static_cast<uint32_t>(_columns[i * 2 + 1]);
      spans[k][i] = wx != 0 ? Lerp(src[sx], src[sx + 1], wx) : src[sx];
    }
    spanRow[k] = sy;
    return spans[k];
  };
  for (int j = 0; j < region.h; ++j) {
    int sy = _rows[static_cast<size_t>(j) * 2];
    uint32_t wy = static_cast<uint32_t>(_rows[static_cast<size_t>(j) * 2 + 1]);
    const uint32_t* top = span(sy);
    // The second look-up never replaces the row the first one returned.
    const uint32_t* bottom = wy != 0 ? span(sy + 1) : top;
    uint32_t* row = _target->Row(region.y + j) + region.x;
    if (copy) {
      if (wy == 0) {
        std::copy(top, top + w, row);
      } else {
        for (size_t i = 0; i < w; ++i) { row[i] = Lerp(top[i], bottom[i], wy); }
      }
      continue;
    }
    for (size_t i = 0; i < w; ++i) {
      uint32_t p = wy != 0 ? Lerp(top[i], bottom[i], wy) : top[i];
      row[i] = OverTinted(row[i], p, plain, tint);
    }
  }
  Wrote(region);
}

// The matrix maps the unit square onto the target, with the image stretched across that square.
// Each target pixel in the bounding box of the four mapped corners is taken back through the
// inverse to find its place in the image. A matrix that flattens the square has no usable inverse
// and draws nothing; an axis-aligned one goes to DrawImage, which also does the recording.
void SoftwareRenderer::DrawImageTransformed(const Surface& texture, const RectI& srcIn, const Affine& m, Rgba8 tint) {
  if (_target == nullptr || tint.a == 0) { return; }
  RectI src = srcIn.Intersect(RectI{0, 0, texture.Width(), texture.Height()});
  if (src.Empty() || std::abs(m.Determinant()) < 1e-9f) { return; }
  if (m.IsAxisAligned()) {
    DrawImage(texture, src, RectF{m.e, m.f, m.a, m.d}, tint);
    return;
  }
  float xs[4] = {m.X(0, 0), m.X(1, 0), m.X(0, 1), m.X(1, 1)};
  float ys[4] = {m.Y(0, 0), m.Y(1, 0), m.Y(0, 1), m.Y(1, 1)};
  RectI box;
  box.x = static_cast<int>(std::floor(*std::min_element(xs, xs + 4)));
  box.y = static_cast<int>(std::floor(*std::min_element(ys, ys + 4)));
  box.w = static_cast<int>(std::ceil(*std::max_element(xs, xs + 4))) - box.x;
  box.h = static_cast<int>(std::ceil(*std::max_element(ys, ys + 4))) - box.y;
  RectI region = box.Intersect(Clip());
  if (region.Empty()) { return; }
  if (_records != nullptr) {
    Record(region, Hasher(kTransformed).Add(texture).Add(src).Add(m).Add(tint).Value());
    return;
  }
  // Pre-shrink the region towards the drawn size so sampling does not alias on small draws.
  float sx = std::hypot(m.a, m.b);
  float sy = std::hypot(m.c, m.d);
  int w = std::max(1, static_cast<int>(std::lround(std::min<float>(static_cast<float>(src.w), sx))));
  int h = std::max(1, static_cast<int>(std::lround(std::min<float>(static_cast<float>(src.h), sy))));
  const Surface& img = (w == src.w && h == src.h) ? texture : _cache.Get(texture, src, w, h);
  // The texture itself is read at src's offset, while a scaled copy holds just that part and
  // starts at 0.
  RectI local = (&img == &texture) ? src : RectI{0, 0, w, h};
  Affine inv = m.Inverse();
  bool plain = tint.IsOpaqueWhite();
  float lw = static_cast<float>(local.w);
  float lh = static_cast<float>(local.h);
  for (int y = region.y; y < region.Bottom(); ++y) {
    uint32_t* row = _target->Row(y);
    for (int x = region.x; x < region.Right(); ++x) {
      float cx = static_cast<float>(x) + 0.5f;
      float cy = static_cast<float>(y) + 0.5f;
      float u = inv.X(cx, cy);
      float v = inv.Y(cx, cy);
      // A pixel is drawn if its centre falls inside the unit square and skipped otherwise, so the
      // edges of a turned image are not smoothed.
      if (u < 0 || u >= 1 || v < 0 || v >= 1) { continue; }
      // Bilinear sample in the local region.
      float fx = u * lw - 0.5f;
      float fy = v * lh - 0.5f;
      int x0 = static_cast<int>(std::floor(fx));
      int y0 = static_cast<int>(std::floor(fy));
      float tx = fx - static_cast<float>(x0);
      float ty = fy - static_cast<float>(y0);
      // The right neighbour is taken before x0 is raised to 0. At fx = -0.3, x0 is -1 and x1 is 0;
      // after the clamp both are column 0, so the edge pixel is used unmixed. Clamping first would
      // make x1 column 1 and blend it in with weight 0.7.
      int x1 = std::min(x0 + 1, local.w - 1);
      int y1 = std::min(y0 + 1, local.h - 1);
      x0 = std::max(x0, 0);
      y0 = std::max(y0, 0);
      uint32_t p00 = img.Row(local.y + y0)[local.x + x0];
      uint32_t p10 = img.Row(local.y + y0)[local.x + x1];
      uint32_t p01 = img.Row(local.y + y1)[local.x + x0];
      uint32_t p11 = img.Row(local.y + y1)[local.x + x1];
      auto lerp = [&](int shift) {
        float a = static_cast<float>((p00 >> shift) & 0xFF) * (1 - tx) + static_cast<float>((p10 >> shift) & 0xFF) * tx;
        float b = static_cast<float>((p01 >> shift) & 0xFF) * (1 - tx) + static_cast<float>((p11 >> shift) & 0xFF) * tx;
        return static_cast<uint32_t>(std::clamp(a * (1 - ty) + b * ty + 0.5f, 0.0f, 255.0f));
      };
      uint32_t a = lerp(24);
      uint32_t s = Pixel::Pack(a, std::min(a, lerp(16)), std::min(a, lerp(8)), std::min(a, lerp(0)));
      row[x] = OverTinted(row[x], s, plain, tint);
    }
  }
  Wrote(region);
}

// Cuts the source into three columns and three rows at its borders and draws up to nine pieces:
// corners keep their scaled border size while edges and centre stretch. The pieces go through
// DrawImage, so they are clipped, recorded and cached one by one.
void SoftwareRenderer::DrawSliced(const Surface& texture, const RectI& src, const SpriteBorder& border,
                                  const RectF& dst, float borderScale, Rgba8 tint, bool fillCenter) {
  if (border.IsZero()) {
    DrawImage(texture, src, dst, tint);
    return;
  }
  // Source columns/rows in texture pixels, destination ones in target pixels. Borders shrink
  // together when the destination is too small to hold them.
  float sl = border.left, sr = border.right, st = border.top, sb = border.bottom;
  float dl = sl * borderScale, dr = sr * borderScale, dt = st * borderScale, db = sb * borderScale;
  // Left and right borders of 20 in a destination 30 wide get k = 0.75 and become 15 each. The
  // middle column is then empty and its pieces are skipped. Height is handled apart from width.
  if (dl + dr > dst.w && dl + dr > 0) {
    float k = dst.w / (dl + dr);
    dl *= k;
    dr *= k;
  }
  if (dt + db > dst.h && dt + db > 0) {
    float k = dst.h / (dt + db);
    dt *= k;
    db *= k;
  }
  // Snap the inner edges to whole pixels so neighbouring pieces meet without seams.
  float xs[4] = {dst.x, std::round(dst.x + dl), std::round(dst.x + dst.w - dr), dst.x + dst.w};
  float ys[4] = {dst.y, std::round(dst.y + dt), std::round(dst.y + dst.h - db), dst.y + dst.h};
  int sxs[4] = {src.x, src.x + static_cast<int>(sl), src.Right() - static_cast<int>(sr), src.Right()};
  int sys[4] = {src.y, src.y + static_cast<int>(st), src.Bottom() - static_cast<int>(sb), src.Bottom()};
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      if (i == 1 && j == 1 && !fillCenter) { continue; }
      RectI s{sxs[i], sys[j], sxs[i + 1] - sxs[i], sys[j + 1] - sys[j]};
      RectF d{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
      if (!s.Empty() && !d.Empty()) { DrawImage(texture, s, d, tint); }
    }
  }
}

// Reveals part of the image from one side. The image is scaled to the full destination and then
// cropped, so a growing amount uncovers more of it without stretching it. With a width of 200, an
// amount of 0.25 and origin Right, the last 50 columns are shown.
void SoftwareRenderer::DrawFilledLinear(const Surface& texture, const RectI& srcIn, const RectF& dst, float amount,
                                        FillOrigin origin, Rgba8 tint) {
  if (_target == nullptr) { return; }
  amount = std::clamp(amount, 0.0f, 1.0f);
  RectI src = srcIn.Intersect(RectI{0, 0, texture.Width(), texture.Height()});
  RectI px = dst.Pixels();
  if (src.Empty() || px.Empty() || amount <= 0) { return; }
  RectI shown = px;
  int cw = static_cast<int>(std::lround(static_cast<float>(px.w) * amount));
  int ch = static_cast<int>(std::lround(static_cast<float>(px.h) * amount));
  switch (origin) {
    case FillOrigin::Left:
      shown.w = cw;
      break;
    case FillOrigin::Right:
      shown.x = px.Right() - cw;
      shown.w = cw;
      break;
    case FillOrigin::Top:
      shown.h = ch;
      break;
    case FillOrigin::Bottom:
      shown.y = px.Bottom() - ch;
      shown.h = ch;
      break;
  }
  RectI region = shown.Intersect(Clip());
  if (region.Empty()) { return; }
  if (_records != nullptr) {
    // Both rectangles count: px sets the scaling and shown the crop. The amount itself is left out
    // because it acts only through shown, so a change that rounds to the same crop causes no
    // redraw.
    if (tint.a != 0) { Record(region, Hasher(kLinear).Add(texture).Add(src).Add(px).Add(shown).Add(tint).Value()); }
    return;
  }
  const SizedImage fitted = SizedWithOrigin(texture, src, px.w, px.h);
  Blit(fitted.image, px.x - fitted.ox, px.y - fitted.oy, tint, region);
}

void SoftwareRenderer::DrawFilledRadial(const Surface& texture, const RectI& srcIn, const RectF& dst, float amount,
                                        bool clockwise, Rgba8 tint) {
  if (_target == nullptr) { return; }
  amount = std::clamp(amount, 0.0f, 1.0f);
  // A full circle is a plain image, which skips the angle test for each pixel.
  if (amount >= 1.0f) {
    DrawImage(texture, srcIn, dst, tint);
    return;
  }
  const std::optional<Placement> placed = Place(texture, srcIn, dst);
  if (!placed || amount <= 0) { return; }
  const RectI& src = placed->src;
  const RectI& px = placed->px;
  const RectI& region = placed->region;
  if (_records != nullptr) {
    Record(region, Hasher(kRadial).Add(texture).Add(src).Add(px).Add(amount).Add(clockwise).Add(tint).Value());
    return;
  }
  const SizedImage fitted = SizedWithOrigin(texture, src, px.w, px.h);
  const Surface& sized = fitted.image;
  const int ox = fitted.ox;
  const int oy = fitted.oy;
  float cx = static_cast<float>(px.x) + static_cast<float>(px.w) * 0.5f;
  float cy = static_cast<float>(px.y) + static_cast<float>(px.h) * 0.5f;
  float limit = amount * 2.0f * std::numbers::pi_v<float>;
  bool plain = tint.IsOpaqueWhite();
  for (int y = region.y; y < region.Bottom(); ++y) {
    uint32_t* row = _target->Row(y);
    const uint32_t* srow = sized.Row(y - px.y + oy) - px.x + ox;
    for (int x = region.x; x < region.Right(); ++x) {
      float dx = static_cast<float>(x) + 0.5f - cx;
      float dy = static_cast<float>(y) + 0.5f - cy;
      // Angle from straight up, growing clockwise on screen (y points down).
      float angle = std::atan2(dx, -dy);
      if (!clockwise) { angle = -angle; }
      if (angle < 0) { angle += 2.0f * std::numbers::pi_v<float>; }
      if (angle > limit) { continue; }
      row[x] = OverTinted(row[x], srow[x], plain, tint);
    }
  }
  Wrote(region);
}

// Paints one colour through a mask of one byte per pixel, 0 for nothing and 255 for the full
// colour. Rows lie pitch bytes apart, which may be more than width; the hash reads only the first
// width bytes of each, so padding does not matter.
void SoftwareRenderer::DrawCoverage(const uint8_t* coverage, int width, int height, int pitch, int x, int y,
                                    Rgba8 color) {
  if (_target == nullptr || color.a == 0 || coverage == nullptr) { return; }
  RectI region = RectI{x, y, width, height}.Intersect(Clip());
  if (region.Empty()) { return; }
  if (_records != nullptr) {
    // Glyph buffers may be reused for other glyphs, so their bytes count, not their address.
    Hasher h(kCoverage);
    h.Add(width).Add(height).Add(x).Add(y).Add(color);
    for (int row = 0; row < height; ++row) {
      h.AddBytes(coverage + static_cast<ptrdiff_t>(row) * pitch, static_cast<size_t>(width));
    }
    Record(region, h.Value());
    return;
  }
  uint32_t p = Pixel::Premultiply(color);
  for (int ty = region.y; ty < region.Bottom(); ++ty) {
    uint32_t* row = _target->Row(ty);
    // Offset by x so that the mask, like the target row, can be indexed by target column.
    const uint8_t* cov = coverage + static_cast<ptrdiff_t>(ty - y) * pitch - x;
    for (int tx = region.x; tx < region.Right(); ++tx) {
      uint32_t c = cov[tx];
      if (c == 0) { continue; }
      row[tx] = Pixel::Over(row[tx], Pixel::Scale(p, c));
    }
  }
  Wrote(region);
}

// Lays a colour over a rectangle except where the holes are. The holes are drawn into a mask as
// ordinary shapes, so soft edges give a gradual change, and overlapping holes merge instead of
// cancelling out.
void SoftwareRenderer::FillRectWithHoles(const RectF& dst, Rgba8 color, const std::vector<Hole>& holes) {
  if (_target == nullptr || color.a == 0) { return; }
  RectI region = dst.Pixels().Intersect(Clip());
  if (region.Empty()) { return; }
  if (_records != nullptr) {
    Hasher h(kHoles);
    h.Add(dst).Add(color);
    for (const Hole& hole : holes) {
      if (hole.texture != nullptr) { h.Add(*hole.texture); }
      h.Add(hole.src).Add(hole.border).Add(hole.sliced).Add(hole.borderScale).Add(hole.dst);
    }
    Record(region, h.Value());
    return;
  }
  // Draw the holes' shapes into a scratch surface of the region, then use its alpha as the
  // share of the tint to leave out.
  Surface mask(region.w, region.h, 0);
  {
    SoftwareRenderer scratch(&mask);
    for (const Hole& hole : holes) {
      // The mask's corner is the region's corner, so holes move by whole pixels and keep any
      // fractional position. Parts outside the region are clipped by the mask's own size.
      RectF d{hole.dst.x - static_cast<float>(region.x), hole.dst.y - static_cast<float>(region.y), hole.dst.w,
              hole.dst.h};
      if (hole.texture == nullptr) {
        scratch.FillRect(d, Rgba8{255, 255, 255, 255});
      } else if (hole.sliced) {
        scratch.DrawSliced(*hole.texture, hole.src, hole.border, d, hole.borderScale, Rgba8{});
      } else {
        scratch.DrawImage(*hole.texture, hole.src, d, Rgba8{});
      }
    }
  }
  uint32_t p = Pixel::Premultiply(color);
  for (int y = region.y; y < region.Bottom(); ++y) {
    uint32_t* row = _target->Row(y);
    const uint32_t* m = mask.Row(y - region.y) - region.x;
    for (int x = region.x; x < region.Right(); ++x) {
      // Mask alpha 255 leaves the target untouched, 0 lays on the full colour, and 55 keeps 200 of
      // 255 parts of it.
      uint32_t keep = 255 - Pixel::A(m[x]);
      if (keep == 0) { continue; }
      row[x] = Pixel::Over(row[x], Pixel::Scale(p, keep));
    }
  }
  Wrote(region);
}

// Adds a slanted stripe of light over an image already drawn. Only the texture's alpha is used, to
// keep the light within the image's shape; its colours play no part. position 0 puts the stripe
// wholly before the image and 1 wholly past it, and width is a share of the image's width.
void SoftwareRenderer::DrawLightBand(const Surface& texture, const RectI& srcIn, const RectF& dst, float position,
                                     float width, Rgba8 color) {
  if (_target == nullptr || color.a == 0 || width <= 0) { return; }
  const std::optional<Placement> placed = Place(texture, srcIn, dst);
  if (!placed) { return; }
  const RectI& src = placed->src;
  const RectI& px = placed->px;
  const RectI& region = placed->region;
  if (_records != nullptr) {
    Record(region, Hasher(kBand).Add(texture).Add(src).Add(px).Add(position).Add(width).Add(color).Value());
    return;
  }
  const SizedImage fitted = SizedWithOrigin(texture, src, px.w, px.h);
  const Surface& sized = fitted.image;
  const int ox = fitted.ox;
  const int oy = fitted.oy;
  // The band is slanted by 45 degrees; its centre runs from before the left edge to beyond the
  // right one so it enters and leaves the image completely.
  float w = static_cast<float>(px.w), h = static_cast<float>(px.h);
  float bandWidth = width * w;
  // For a 100 x 40 image with width 0.2 the band is 20 wide. At position 0.5 the centre is -20 -
  // 20 + 0.5 * 180 = 50, which puts the band in the middle of the image at half its height.
  float centre = -bandWidth - h * 0.5f + position * (w + h + 2 * bandWidth);
  for (int y = region.y; y < region.Bottom(); ++y) {
    uint32_t* row = _target->Row(y);
    const uint32_t* srow = sized.Row(y - px.y + oy) - px.x + ox;
    float ly = static_cast<float>(y - px.y) + 0.5f;
    for (int x = region.x; x < region.Right(); ++x) {
      float lx = static_cast<float>(x - px.x) + 0.5f;
      // The distance is measured along the row. The band's centre moves half a pixel to the right
      // with each row down.
      float d = std::abs(lx + (h - ly) * 0.5f - centre - h * 0.25f);
      if (d >= bandWidth * 0.5f) { continue; }
      // The light is strongest on the centre line and falls evenly to 0 at half the band's width.
      float strength = 1.0f - d / (bandWidth * 0.5f);
      uint32_t shape = Pixel::A(srow[x]);
      uint32_t k = static_cast<uint32_t>(strength * static_cast<float>(color.a)) * shape / 255;
      if (k == 0) { continue; }
      // Additive light, saturating per channel, limited by the pixel's own alpha.
      uint32_t dp = row[x];
      uint32_t da = Pixel::A(dp);
      // The target's alpha stays as it is. Capping each channel at that alpha keeps the pixel
      // validly premultiplied.
      auto add = [&](uint32_t v, uint32_t c) { return std::min(da, v + Pixel::Mul255(c, k)); };
      row[x] = Pixel::Pack(da, add(Pixel::R(dp), color.r), add(Pixel::G(dp), color.g), add(Pixel::B(dp), color.b));
    }
  }
  Wrote(region);
}

}  // namespace Engine::Render
