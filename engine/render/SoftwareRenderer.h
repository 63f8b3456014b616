#pragma once

#include <optional>

// Draws into a Surface on the CPU: filled rectangles, texture regions (scaled, sliced, filled,
// rotated), glyph coverage, tints with cut-out holes and light bands. Coordinates are pixels with
// the origin at the top-left corner. Every call is clipped by the current clip rectangle (the
// intersection of all pushed clips). Scaled copies of textures live in a cache owned here; an image
// whose scaled copy would be too big for that cache (a table sprite many times the screen) is sampled
// straight into the target over its visible part only.
//
// While recording, draw calls write nothing: each call that would write notes the region it would
// write and a hash of everything that decides its pixels. Comparing two frames' records gives the
// rectangles that changed, so a frame can be redrawn only there.

#include "engine/render/Geometry.h"
#include "engine/render/Pixel.h"
#include "engine/render/ScaledImageCache.h"
#include "engine/render/Sprite.h"
#include "engine/render/Surface.h"

#include <cstdint>
#include <vector>

namespace Engine::Render {

enum class FillOrigin { Left, Right, Bottom, Top };

class SoftwareRenderer {
 public:
  SoftwareRenderer() = default;
  explicit SoftwareRenderer(Surface* target) { SetTarget(target); }

  void SetTarget(Surface* target);
  Surface* Target() const { return _target; }
  // Ages the scaled-copy cache; call once per drawn frame.
  void BeginFrame();

  void Clear(Rgba8 color);
  void PushClip(RectI clip);
  void PopClip();
  RectI Clip() const;

  void FillRect(const RectF& dst, Rgba8 color);
  // The region `src` of `texture` stretched over `dst`.
  void DrawImage(const Surface& texture, const RectI& src, const RectF& dst, Rgba8 tint);
  // The region mapped by `unitToTarget`, which sends the unit square (u right, v down) of the
  // region onto the target: rotations, mirrors and skews.
  void DrawImageTransformed(const Surface& texture, const RectI& src, const Affine& unitToTarget, Rgba8 tint);
  // Nine-slice: corners keep their size times `borderScale`, edges stretch along one axis.
  void DrawSliced(const Surface& texture, const RectI& src, const SpriteBorder& border, const RectF& dst,
                  float borderScale, Rgba8 tint, bool fillCenter = true);
  // The part `amount` (0..1) of the image, growing from `origin`.
  void DrawFilledLinear(const Surface& texture, const RectI& src, const RectF& dst, float amount, FillOrigin origin,
                        Rgba8 tint);
  // A pie of `amount` × 360 degrees starting at the top, clockwise or not.
  void DrawFilledRadial(const Surface& texture, const RectI& src, const RectF& dst, float amount, bool clockwise,
                        Rgba8 tint);
  // 8-bit coverage (glyphs) in `color`; `pitch` is bytes per row.
  void DrawCoverage(const uint8_t* coverage, int width, int height, int pitch, int x, int y, Rgba8 color);

  // A shape punched out of a tint: the hole's alpha removes the tint where it lies.
  struct Hole {
    const Surface* texture = nullptr;  // none: a plain rectangle
    RectI src;
    SpriteBorder border;
    bool sliced = false;
    float borderScale = 1;
    RectF dst;
  };
  void FillRectWithHoles(const RectF& dst, Rgba8 color, const std::vector<Hole>& holes);

  // A soft diagonal band of light added over the opaque parts of an image: `position` 0..1 moves
  // the band across the image from left to right, `width` is its width as a share of the image.
  void DrawLightBand(const Surface& texture, const RectI& src, const RectF& dst, float position, float width,
                     Rgba8 color);

  struct DrawRecord {
    RectI region;
    uint64_t hash = 0;
  };
  // Draw calls record into `records` (cleared first) instead of writing; null stops recording.
  void SetRecording(std::vector<DrawRecord>* records);
  bool Recording() const { return _records != nullptr; }

  ScaledImageCache& Cache() { return _cache; }
  uint64_t PixelsTouched() const { return _pixels; }

 private:
  // Blits an already sized image with a per-pixel coverage predicate.
  void Blit(const Surface& image, int dx, int dy, Rgba8 tint, RectI region);
  const Surface& Sized(const Surface& texture, const RectI& src, int w, int h);
  // The sized image with where the source part starts in it.
  struct SizedImage {
    const Surface& image;
    int ox;
    int oy;
  };
  SizedImage SizedWithOrigin(const Surface& texture, const RectI& src, int w, int h);
  // Where an image draw lands: the source clipped to the texture, the target rectangle in pixels and
  // the part of it inside the clip; nothing when any of them is empty.
  struct Placement {
    RectI src;
    RectI px;
    RectI region;
  };
  std::optional<Placement> Place(const Surface& texture, const RectI& srcIn, const RectF& dst) const;
  // Counts the region's pixels and marks the target changed, after every draw that wrote.
  void Wrote(const RectI& region);
  // The region `src` stretched over the target rectangle `px`, bilinear, written only inside `region`.
  void SampleScaled(const Surface& texture, const RectI& src, const RectI& px, const RectI& region, Rgba8 tint);
  void Record(const RectI& region, uint64_t hash);

  Surface* _target = nullptr;
  std::vector<RectI> _clips;
  ScaledImageCache _cache;
  uint64_t _pixels = 0;
  std::vector<DrawRecord>* _records = nullptr;
  std::vector<int> _columns;
  std::vector<int> _rows;
  std::vector<uint32_t> _spans;
};

}  // namespace Engine::Render
