/*
 * Paints shapes by working out, for each pixel near a shape, how far its centre lies from the
 * outline. The shape methods hand Paint a bounding box and a coverage function; Paint clips the
 * box to the surface and blends the colour by the returned share. Most of these functions pass a
 * signed distance, negative inside, to Cover. Text goes through layout and the software renderer
 * instead. Each call blends over what is already there, so call order is stacking order.
 */
#include "engine/art/ArtPainter.h"

#include "engine/render/SoftwareRenderer.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine::Art {

namespace {

// Signed distance to the outline, with the radius capped at half the shorter side. It measures
// from an inner rectangle shrunk by r, then subtracts r. For a 10 by 10 square at the origin with
// r = 2, the centre gives -3 - 2 = -5, and (12, 5) gives 4 - 2 = 2.
float RoundedRectDistance(float px, float py, float x, float y, float w, float h, float r) {
  r = std::min({r, w * 0.5f, h * 0.5f});
  float cx = x + w * 0.5f, cy = y + h * 0.5f;
  float qx = std::abs(px - cx) - (w * 0.5f - r);
  float qy = std::abs(py - cy) - (h * 0.5f - r);
  float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  return std::hypot(ox, oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

float SegmentDistance(float px, float py, float x0, float y0, float x1, float y1) {
  float dx = x1 - x0, dy = y1 - y0;
  float len2 = dx * dx + dy * dy;
  // Clamping t keeps the nearest point on the segment, which gives lines round ends. A zero-length
  // segment becomes a point, without dividing by zero.
  float t = len2 > 0 ? std::clamp(((px - x0) * dx + (py - y0) * dy) / len2, 0.0f, 1.0f) : 0;
  return std::hypot(px - (x0 + t * dx), py - (y0 + t * dy));
}

// Distance → coverage with a one-pixel soft edge centred on the outline.
float Cover(float distance) {
  return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

}  // namespace

// The box is widened by one pixel because the soft edge reaches half a pixel past the outline,
// then clipped, so shapes may lie partly or wholly off the surface. Coverage is sampled at pixel
// centres, hence the added 0.5.
template <class Coverage>
void ArtPainter::Paint(float x0, float y0, float x1, float y1, Rgba8 color, Coverage coverage) {
  int l = std::max(0, static_cast<int>(std::floor(x0 - 1)));
  int t = std::max(0, static_cast<int>(std::floor(y0 - 1)));
  int r = std::min(_target.Width(), static_cast<int>(std::ceil(x1 + 1)));
  int b = std::min(_target.Height(), static_cast<int>(std::ceil(y1 + 1)));
  uint32_t p = Render::Pixel::Premultiply(color);
  for (int y = t; y < b; ++y) {
    uint32_t* row = _target.Row(y);
    for (int x = l; x < r; ++x) {
      float c = coverage(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      if (c <= 0) { continue; }
      // Rounds coverage to 0..255, so 0.5 becomes 128. The colour is premultiplied, so one scale
      // fades its alpha and channels together.
      row[x] = Render::Pixel::Over(row[x], Render::Pixel::Scale(p, static_cast<uint32_t>(c * 255.0f + 0.5f)));
    }
  }
  _target.Touch();
}

void ArtPainter::FillRoundedRect(float x, float y, float w, float h, float radius, Rgba8 color) {
  Paint(x, y, x + w, y + h, color,
        [=](float px, float py) { return Cover(RoundedRectDistance(px, py, x, y, w, h, radius)); });
}

void ArtPainter::StrokeRoundedRect(float x, float y, float w, float h, float radius, float width, Rgba8 color) {
  Paint(x - width, y - width, x + w + width, y + h + width, color, [=](float px, float py) {
    // The absolute distance makes a band centred on the outline: width 4 covers 2 pixels inside
    // and 2 outside.
    return Cover(std::abs(RoundedRectDistance(px, py, x, y, w, h, radius)) - width * 0.5f);
  });
}

// Paints one pixel row at a time, each in its own mixed colour, while coverage is measured against
// the whole rectangle so the corners stay round.
void ArtPainter::FillRoundedRectGradient(float x, float y, float w, float h, float radius, Rgba8 top, Rgba8 bottom) {
  int t = std::max(0, static_cast<int>(std::floor(y)));
  int b = std::min(_target.Height(), static_cast<int>(std::ceil(y + h)));
  for (int row = t; row < b; ++row) {
    float k = h > 0 ? std::clamp((static_cast<float>(row) + 0.5f - y) / h, 0.0f, 1.0f) : 0;
    auto mix = [k](uint8_t a, uint8_t c) { return static_cast<uint8_t>(std::lround(a + (c - a) * k)); };
    Rgba8 c{mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), mix(top.a, bottom.a)};
    float fy = static_cast<float>(row);
    Paint(x, fy, x + w, fy + 1, c, [=](float px, float py) {
      // Paint's margin also visits the rows above and below. Without this test they would be
      // blended again in the wrong colour.
      if (py < fy || py >= fy + 1) { return 0.0f; }
      return Cover(RoundedRectDistance(px, py, x, y, w, h, radius));
    });
  }
}

void ArtPainter::FillCircle(float cx, float cy, float r, Rgba8 color) {
  Paint(cx - r, cy - r, cx + r, cy + r, color,
        [=](float px, float py) { return Cover(std::hypot(px - cx, py - cy) - r); });
}

void ArtPainter::StrokeArc(float cx, float cy, float r, float width, float from, float to, Rgba8 color) {
  float outer = r + width * 0.5f;
  bool full = to - from >= 360;
  float a0 = from * std::numbers::pi_v<float> / 180.0f;
  float a1 = to * std::numbers::pi_v<float> / 180.0f;
  Paint(cx - outer, cy - outer, cx + outer, cy + outer, color, [=](float px, float py) {
    float ring = Cover(std::abs(std::hypot(px - cx, py - cy) - r) - width * 0.5f);
    if (full || ring <= 0) { return ring; }
    // Swapped arguments and a negated y make 0 point up and angles grow clockwise. The loops then
    // bring the angle to within one turn after a0, so an arc from 270 to 450 includes a point at
    // 90, seen as 450.
    float angle = std::atan2(px - cx, -(py - cy));
    while (angle < a0) { angle += 2 * std::numbers::pi_v<float>; }
    while (angle > a0 + 2 * std::numbers::pi_v<float>) { angle -= 2 * std::numbers::pi_v<float>; }
    if (angle <= a1) { return ring; }
    // Round caps at both ends.
    float ex0 = cx + std::sin(a0) * r, ey0 = cy - std::cos(a0) * r;
    float ex1 = cx + std::sin(a1) * r, ey1 = cy - std::cos(a1) * r;
    float cap = std::min(std::hypot(px - ex0, py - ey0), std::hypot(px - ex1, py - ey1));
    // A cap is a disc on the ring's centre line and never reaches outside the ring, so the early
    // return for zero ring coverage cuts nothing off.
    return Cover(cap - width * 0.5f);
  });
}

void ArtPainter::Line(float x0, float y0, float x1, float y1, float width, Rgba8 color) {
  float pad = width;
  Paint(std::min(x0, x1) - pad, std::min(y0, y1) - pad, std::max(x0, x1) + pad, std::max(y0, y1) + pad, color,
        [=](float px, float py) { return Cover(SegmentDistance(px, py, x0, y0, x1, y1) - width * 0.5f); });
}

void ArtPainter::FillPolygon(const std::vector<std::pair<float, float>>& points, Rgba8 color) {
  if (points.size() < 3) { return; }
  float x0 = points[0].first, x1 = x0, y0 = points[0].second, y1 = y0;
  for (const auto& [px, py] : points) {
    x0 = std::min(x0, px);
    x1 = std::max(x1, px);
    y0 = std::min(y0, py);
    y1 = std::max(y1, py);
  }
  Paint(x0, y0, x1, y1, color, [&](float px, float py) {
    bool inside = false;
    float edge = 1e9f;
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
      auto [xi, yi] = points[i];
      auto [xj, yj] = points[j];
      // Even-odd rule: each edge crossed to the right of the point flips inside, so doubly covered
      // areas are holes. The unequal comparisons count a shared vertex once and skip horizontal
      // edges, which would otherwise divide by zero.
      if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) { inside = !inside; }
      edge = std::min(edge, SegmentDistance(px, py, xi, yi, xj, yj));
    }
    return Cover(inside ? -edge : edge);
  });
}

void ArtPainter::Text(std::string_view text, std::string_view font, bool bold, float pixelSize, float cx, float cy,
                      Rgba8 color) {
  Text::TextLayoutSettings s;
  s.font = std::string(font);
  s.bold = bold;
  s.fontSize = pixelSize;
  s.wrap = false;
  s.color = color;
  Text::TextLayoutResult layout = Text::TextLayout::Layout(Text::RichText::Parse(text, false), s);
  const Render::RectF& ink = layout.inkBounds;
  Render::SoftwareRenderer r(&_target);
  // Moves the layout so that the middle of its ink lands on (cx, cy). Ink starting at 2 and 40
  // wide has its middle at 22, so cx = 100 draws from 78.
  Text::TextPainter::Draw(r, layout, cx - (ink.x + ink.w * 0.5f), cy - (ink.y + ink.h * 0.5f));
}

}  // namespace Engine::Art
