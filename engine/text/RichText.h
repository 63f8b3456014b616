#pragma once

// Parsing of the rich-text markup the game's labels use. Supported tags:
//   <b> </b>, <u> </u> (an unclosed <u> underlines to the end), <color=#RRGGBB> / <color=#RRGGBBAA>
//   (also quoted, and a few colour names) </color>, <size=N> (text units) and <size=N%> </size>,
//   <line-height=N%> </line-height>, <voffset=Nem> </voffset>, <mspace=Nem> </mspace>,
//   <space=Nem>, <link="id"> or <link=id> </link>, <br>, <noparse> </noparse>.
// Anything else in angle brackets is shown as text. Sizes in em are multiples of the size in
// effect. Colour and size tags nest; closing one returns to the value before it.

#include "engine/render/Pixel.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Text {

struct RichTextStyle {
  bool bold = false;
  bool underline = false;
  bool hasColor = false;
  Render::Rgba8 color;
  // Size: absolute in text units when sizeUnits > 0, else sizeFactor × the label's size.
  float sizeUnits = 0;
  float sizeFactor = 1;
  float lineHeightPercent = 0;  // 0: the font's own line height
  float voffsetEm = 0;
  float mspaceEm = 0;  // 0: proportional
  int link = -1;

  friend bool operator==(const RichTextStyle&, const RichTextStyle&) = default;
};

struct RichTextElement {
  char32_t codepoint = 0;  // 0 for a <space> advance
  int style = 0;
  float spaceEm = 0;  // advance of a <space> element
  bool IsCharacter() const { return codepoint != 0; }
};

struct RichTextDocument {
  std::vector<RichTextElement> elements;
  std::vector<RichTextStyle> styles;
  std::vector<std::string> linkIds;

  // Characters as the label counts them: every element but the <space> advances.
  int CharacterCount() const;
};

class RichText {
 public:
  static RichTextDocument Parse(std::string_view text, bool richText = true);
  // Same, reusing the storage of `out` (no allocation once it has grown).
  static void Parse(std::string_view text, bool richText, RichTextDocument& out);
  // The text with all recognised tags removed.
  static std::string StripTags(std::string_view text);
  static bool ParseColor(std::string_view value, Render::Rgba8& out);
};

// Decodes one UTF-8 sequence at `i`, advancing it; malformed bytes come out as U+FFFD.
char32_t DecodeUtf8(std::string_view text, size_t& i);

}  // namespace Engine::Text
