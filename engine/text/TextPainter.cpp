/*
 * Paints glyphs first and underlines over them, and Rasterize reuses Draw on a surface sized from
 * the ink bounds by shifting the origin.
 */
#include "engine/text/TextPainter.h"

#include <algorithm>
#include <cmath>

namespace Engine::Text {

namespace {

Render::Rgba8 Faded(Render::Rgba8 c, float alpha) {
  // Adding 0.5 before the truncating cast rounds to nearest, and the clamp keeps an alpha above 1
  // from wrapping: 200 at 0.3 gives 60, 200 at 2 gives 255.
  c.a = static_cast<uint8_t>(std::clamp(static_cast<float>(c.a) * alpha + 0.5f, 0.0f, 255.0f));
  return c;
}

}  // namespace

void TextPainter::Draw(Render::SoftwareRenderer& renderer, const TextLayoutResult& layout, float originX, float originY,
                       float alpha) {
  if (alpha <= 0) { return; }
  for (const LaidOutCharacter& c : layout.characters) {
    if (!c.visible || c.glyph == nullptr || c.color.a == 0) { continue; }
    int x = static_cast<int>(std::lround(originX + c.x)) + c.glyph->offsetX;
    int y = static_cast<int>(std::lround(originY + c.baseline)) + c.glyph->offsetY;
    renderer.DrawCoverage(c.glyph->coverage.data(), c.glyph->width, c.glyph->height, c.glyph->width, x, y,
                          Faded(c.color, alpha));
  }
  for (const UnderlineSegment& u : layout.underlines) {
    renderer.FillRect(Render::RectF{originX + u.rect.x, originY + u.rect.y, u.rect.w, u.rect.h}, Faded(u.color, alpha));
  }
}

Render::Surface TextPainter::Rasterize(const TextLayoutResult& layout, float alpha, float& offsetX, float& offsetY) {
  const Render::RectF& ink = layout.inkBounds;
  // Rounds outwards with a spare pixel on each side: ink from 2.3 to 10.2 gives offset 1 and width
  // 11. Negating the offset for Draw puts layout position 1 in column 0.
  offsetX = std::floor(ink.x) - 1;
  offsetY = std::floor(ink.y) - 1;
  int w = static_cast<int>(std::ceil(ink.Right()) - offsetX) + 1;
  int h = static_cast<int>(std::ceil(ink.Bottom()) - offsetY) + 1;
  Render::Surface surface(std::max(0, w), std::max(0, h), 0);
  if (surface.Empty()) { return surface; }
  Render::SoftwareRenderer r(&surface);
  Draw(r, layout, -offsetX, -offsetY, alpha);
  return surface;
}

}  // namespace Engine::Text
