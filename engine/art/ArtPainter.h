#pragma once

// Anti-aliased vector shapes painted into a Surface: the tools our generated art is drawn with.
// Shapes are measured in pixels, top-left origin; coverage comes from distance to the edge (one
// pixel of soft edge), so curves stay smooth at any size the art is built at.

#include "engine/render/Pixel.h"
#include "engine/render/Surface.h"

#include <string_view>
#include <utility>
#include <vector>

namespace Engine::Art {

using Render::Rgba8;

class ArtPainter {
 public:
  explicit ArtPainter(Render::Surface& target) : _target(target) {}

  void FillRoundedRect(float x, float y, float w, float h, float radius, Rgba8 color);
  void StrokeRoundedRect(float x, float y, float w, float h, float radius, float width, Rgba8 color);
  // Vertical gradient from `top` to `bottom` inside a rounded rectangle.
  void FillRoundedRectGradient(float x, float y, float w, float h, float radius, Rgba8 top, Rgba8 bottom);
  void FillCircle(float cx, float cy, float r, Rgba8 color);
  // A ring between radius r - width/2 and r + width/2, from angle `from` to `to` (degrees,
  // 0 = up, clockwise); the full ring when the span is 360 or more.
  void StrokeArc(float cx, float cy, float r, float width, float from, float to, Rgba8 color);
  void Line(float x0, float y0, float x1, float y1, float width, Rgba8 color);
  void FillPolygon(const std::vector<std::pair<float, float>>& points, Rgba8 color);
  // Text in the DejaVu fonts, centred on (cx, cy) by its ink.
  void Text(std::string_view text, std::string_view font, bool bold, float pixelSize, float cx, float cy, Rgba8 color);

  Render::Surface& Target() { return _target; }

 private:
  template <class Coverage>
  void Paint(float x0, float y0, float x1, float y1, Rgba8 color, Coverage coverage);

  Render::Surface& _target;
};

}  // namespace Engine::Art
