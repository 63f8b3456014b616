#pragma once

// Lays out a parsed rich text in a box: picks faces and glyphs, wraps at spaces, aligns lines,
// sizes the text to the box when asked, and records per-character positions, underlines and
// link areas. Everything is measured in target pixels (text units × pixelsPerUnit), so glyphs
// come from a face of exactly the drawn size and stay crisp at any window size; sizes reported
// in text units divide by the same factor. The origin is the box's top-left corner, y down.

#include "engine/render/Geometry.h"
#include "engine/render/Pixel.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/RichText.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine::Text {

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

struct TextLayoutSettings {
  std::string font = "DejaVuSans";
  float fontSize = 36;  // text units
  bool bold = false;
  bool autoSize = false;
  float minSize = 18;
  float maxSize = 72;
  HorizontalAlignment horizontal = HorizontalAlignment::Left;
  VerticalAlignment vertical = VerticalAlignment::Top;
  bool wrap = true;
  float lineSpacing = 0;  // extra space between lines, in em of the label's size
  float boxWidth = 0;     // text units; 0 or less: unbounded
  float boxHeight = 0;
  float pixelsPerUnit = 1;
  Render::Rgba8 color{255, 255, 255, 255};

  friend bool operator==(const TextLayoutSettings&, const TextLayoutSettings&) = default;
};

struct LaidOutCharacter {
  char32_t codepoint = 0;
  int line = 0;
  float x = 0;  // pen position
  float baseline = 0;
  float advance = 0;
  float sizePx = 0;
  const Glyph* glyph = nullptr;
  Render::Rgba8 color;
  bool visible = false;
  bool underline = false;
  int link = -1;
};

struct LaidOutLine {
  int firstCharacter = 0;
  int characterCount = 0;
  float x = 0;
  float width = 0;
  float top = 0;
  float baseline = 0;
  float bottom = 0;
};

struct LinkArea {
  int link = -1;
  Render::RectF rect;
};

struct UnderlineSegment {
  Render::RectF rect;
  Render::Rgba8 color;
};

struct TextLayoutResult {
  std::vector<LaidOutCharacter> characters;
  std::vector<LaidOutLine> lines;
  std::vector<LinkArea> linkAreas;
  std::vector<UnderlineSegment> underlines;
  std::vector<std::string> linkIds;
  std::vector<std::shared_ptr<FontFace>> faces;  // keeps the glyphs alive
  float pixelsPerUnit = 1;
  float fontSize = 0;     // the size used (after auto-size), text units
  float textWidthPx = 0;  // widest line
  float textHeightPx = 0;
  Render::RectF inkBounds;  // union of the drawn glyphs and underlines

  // −1 when no link lies under the point (box pixels).
  int FindLink(float x, float y) const;
  float PreferredWidth() const { return textWidthPx / pixelsPerUnit; }
  float PreferredHeight() const { return textHeightPx / pixelsPerUnit; }
};

class TextLayout {
 public:
  static void Layout(const RichTextDocument& doc, const TextLayoutSettings& settings, TextLayoutResult& out);
  static TextLayoutResult Layout(const RichTextDocument& doc, const TextLayoutSettings& settings);
  // Preferred width and height (text units) of the text in a box of the given width (0: no wrap).
  static std::pair<float, float> Measure(const RichTextDocument& doc, const TextLayoutSettings& settings, float width);
};

}  // namespace Engine::Text
