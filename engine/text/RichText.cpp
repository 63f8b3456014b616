/*
 * Turns UTF-8 text with angle-bracket tags into a flat list of elements, each pointing by index
 * into a table of distinct styles. Parse walks the text once: a bracketed run goes to
 * Parser::Apply, which updates the current style or adds an element, and the rest is decoded and
 * emitted in the style then in force. A tag that Apply rejects stays in the text as ordinary
 * characters. StripTags runs the same parse and encodes the characters again.
 */
#include "engine/text/RichText.h"

#include "engine/text/Utf8Writer.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>

namespace Engine::Text {

namespace {

// The size test comes first because std::equal reads as many characters from b as a has. The casts
// matter because tolower is undefined for negative char values.
bool EqualsNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::string_view Trim(std::string_view v) {
  while (!v.empty() && std::isspace(static_cast<unsigned char>(v.front()))) { v.remove_prefix(1); }
  while (!v.empty() && std::isspace(static_cast<unsigned char>(v.back()))) { v.remove_suffix(1); }
  return v;
}

// Removes one matching pair of quotes; spaces inside the quotes are kept, and a mismatched pair is
// left as it is.
std::string_view Unquote(std::string_view v) {
  v = Trim(v);
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
    v = v.substr(1, v.size() - 2);
  }
  return v;
}

// strtof needs a terminated string, hence the copy. The whole text must be consumed: "12x" returns
// false, although out has already been set to 12.
bool ParseFloat(std::string_view v, float& out) {
  std::string s(Trim(v));
  if (s.empty()) { return false; }
  char* end = nullptr;
  out = std::strtof(s.c_str(), &end);
  return end == s.c_str() + s.size();
}

enum class Unit { None, Percent, Em, Px };

// Splits off the unit and parses the rest: "1.5em" gives 1.5 and Em, "50%" gives 50 and Percent,
// "12" gives 12 and None. A bare "%" is too short to count as a unit and fails as a number.
bool ParseMeasure(std::string_view v, float& value, Unit& unit) {
  v = Unquote(v);
  unit = Unit::None;
  if (v.size() > 1 && v.back() == '%') {
    unit = Unit::Percent;
    v.remove_suffix(1);
  } else if (v.size() > 2 && EqualsNoCase(v.substr(v.size() - 2), "em")) {
    unit = Unit::Em;
    v.remove_suffix(2);
  } else if (v.size() > 2 && EqualsNoCase(v.substr(v.size() - 2), "px")) {
    unit = Unit::Px;
    v.remove_suffix(2);
  }
  return ParseFloat(v, value);
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') { return c - '0'; }
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') { return c - 'a' + 10; }
  return -1;
}

// Holds the state of one parse. The style in force is in current, while the vectors stack the
// values that opening tags replaced, for closing tags to restore. Bold and underline need only a
// nesting depth.
struct Parser {
  RichTextDocument& doc;
  RichTextStyle current;
  std::vector<Render::Rgba8> colors;
  std::vector<bool> colorSet;
  std::vector<std::pair<float, float>> sizes;
  std::vector<float> lineHeights;
  std::vector<float> voffsets;
  std::vector<float> mspaces;
  int boldDepth = 0;
  int underlineDepth = 0;
  int currentStyle = -1;

  // Tries the last index first, since runs of text share a style, then searches the table so that
  // a style returned to is reused. In "a<b>b</b>c" the letters get styles 0, 1 and 0.
  int StyleIndex() {
    if (currentStyle >= 0 && doc.styles[static_cast<size_t>(currentStyle)] == current) { return currentStyle; }
    for (size_t k = 0; k < doc.styles.size(); ++k) {
      if (doc.styles[k] == current) {
        currentStyle = static_cast<int>(k);
        return currentStyle;
      }
    }
    doc.styles.push_back(current);
    currentStyle = static_cast<int>(doc.styles.size() - 1);
    return currentStyle;
  }

  void Emit(char32_t c) {
    RichTextElement e;
    e.codepoint = c;
    e.style = StyleIndex();
    doc.elements.push_back(e);
  }

  // Returns false when the tag is not one we know; it is then shown as text.
  bool Apply(std::string_view tag, bool& noparse) {
    // A space after the bracket means prose, so "a < b > c" keeps its signs.
    if (tag.empty() || std::isspace(static_cast<unsigned char>(tag.front()))) { return false; }
    bool closing = tag.front() == '/';
    if (closing) { tag.remove_prefix(1); }
    std::string_view name = tag;
    std::string_view value;
    if (size_t eq = tag.find('='); eq != std::string_view::npos) {
      name = tag.substr(0, eq);
      value = tag.substr(eq + 1);
    }
    name = Trim(name);
    if (closing && !value.empty()) { return false; }
    if (EqualsNoCase(name, "noparse")) {
      noparse = !closing;
      return true;
    }
    if (EqualsNoCase(name, "b")) {
      // Depth is counted so that in "<b><b>x</b>y" the y is still bold; surplus closing tags stop
      // at zero.
      boldDepth = std::max(0, boldDepth + (closing ? -1 : 1));
      current.bold = boldDepth > 0;
      return true;
    }
    if (EqualsNoCase(name, "u")) {
      underlineDepth = std::max(0, underlineDepth + (closing ? -1 : 1));
      current.underline = underlineDepth > 0;
      return true;
    }
    if (EqualsNoCase(name, "br") && !closing) {
      Emit(U'\n');
      return true;
    }
    if (EqualsNoCase(name, "color")) {
      if (closing) {
        // A closing tag with nothing open is consumed without effect. The two stacks are pushed
        // and popped together, so one emptiness test covers both.
        if (!colors.empty()) {
          current.color = colors.back();
          current.hasColor = colorSet.back();
          colors.pop_back();
          colorSet.pop_back();
        }
        return true;
      }
      Render::Rgba8 c;
      // The value is parsed before anything is pushed, so a bad colour leaves the state untouched.
      if (!RichText::ParseColor(Unquote(value), c)) { return false; }
      colors.push_back(current.color);
      colorSet.push_back(current.hasColor);
      current.color = c;
      current.hasColor = true;
      return true;
    }
    if (EqualsNoCase(name, "size")) {
      if (closing) {
        if (!sizes.empty()) {
          current.sizeUnits = sizes.back().first;
          current.sizeFactor = sizes.back().second;
          sizes.pop_back();
        }
        return true;
      }
      float v = 0;
      Unit unit = Unit::None;
      if (!ParseMeasure(value, v, unit) || v < 0) { return false; }
      sizes.emplace_back(current.sizeUnits, current.sizeFactor);
      // Relative sizes replace the enclosing size and do not multiply with it: 50% inside 50% is
      // still a factor of 0.5. Percent and em end up in the same field, so 150% and 1.5em are
      // equal.
      if (unit == Unit::Percent) {
        current.sizeFactor = v / 100.0f;
        current.sizeUnits = 0;
      } else if (unit == Unit::Em) {
        current.sizeFactor = v;
        current.sizeUnits = 0;
      } else {
        // A plain number and px are treated alike.
        current.sizeUnits = v;
      }
      return true;
    }
    // Shared handling for tags with one float field. A number without a unit is taken in the
    // wanted unit, and another unit rejects the tag. Unlike color and size, a stray closing tag
    // resets the field to 0.
    auto stacked = [&](std::vector<float>& stack, float& field, Unit wanted, float scale) {
      if (closing) {
        if (!stack.empty()) {
          field = stack.back();
          stack.pop_back();
        } else {
          field = 0;
        }
        return true;
      }
      float v = 0;
      Unit unit = Unit::None;
      if (!ParseMeasure(value, v, unit)) { return false; }
      if (unit != wanted && unit != Unit::None) { return false; }
      stack.push_back(field);
      field = v * scale;
      return true;
    };
    if (EqualsNoCase(name, "line-height")) {
      return stacked(lineHeights, current.lineHeightPercent, Unit::Percent, 1.0f);
    }
    if (EqualsNoCase(name, "voffset")) { return stacked(voffsets, current.voffsetEm, Unit::Em, 1.0f); }
    if (EqualsNoCase(name, "mspace")) { return stacked(mspaces, current.mspaceEm, Unit::Em, 1.0f); }
    if (EqualsNoCase(name, "space") && !closing) {
      float v = 0;
      Unit unit = Unit::None;
      if (!ParseMeasure(value, v, unit)) { return false; }
      RichTextElement e;
      // Codepoint 0 marks a gap rather than a letter; its width travels in spaceEm.
      e.codepoint = 0;
      e.spaceEm = v;
      e.style = StyleIndex();
      doc.elements.push_back(e);
      return true;
    }
    if (EqualsNoCase(name, "link")) {
      // Links do not nest: one closing tag ends the link however many were opened.
      if (closing) {
        current.link = -1;
        return true;
      }
      // Each opening tag adds an entry, so two links with the same id still have different
      // indices.
      doc.linkIds.emplace_back(Unquote(value));
      current.link = static_cast<int>(doc.linkIds.size() - 1);
      return true;
    }
    // Unknown names end up here, as do "</br>" and "</space>".
    return false;
  }
};

}  // namespace

// Decodes one codepoint at i, which must be inside the text, and moves i past it. Malformed input
// yields U+FFFD and moves i by one byte, so a caller's loop always advances.
char32_t DecodeUtf8(std::string_view text, size_t& i) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  unsigned char c = byte(i);
  if (c < 0x80) {
    ++i;
    return c;
  }
  // Counts the continuation bytes from the lead byte; -1 covers a stray continuation byte and
  // leads from 0xF8 up.
  int extra = c >= 0xF8 ? -1 : c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
  if (extra < 0 || i + static_cast<size_t>(extra) >= text.size()) {
    ++i;
    return 0xFFFD;
  }
  // The mask keeps the lead byte's payload bits. For E2 99 A0, extra is 2 and the mask 0x0F, so cp
  // goes 0x2, 0x99, 0x2660, the spade.
  char32_t cp = c & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    unsigned char n = byte(i + static_cast<size_t>(k));
    if ((n & 0xC0) != 0x80) {
      // Only the lead byte is skipped, so the byte that broke the sequence is read afresh as a
      // possible start.
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (n & 0x3F);
  }
  i += static_cast<size_t>(extra) + 1;
  return cp;
}

int RichTextDocument::CharacterCount() const {
  int n = 0;
  for (const RichTextElement& e : elements) { n += e.IsCharacter() ? 1 : 0; }
  return n;
}

bool RichText::ParseColor(std::string_view value, Render::Rgba8& out) {
  struct Named {
    const char* name;
    Render::Rgba8 color;
  };
  static constexpr Named kNames[] = {
      {"white", {255, 255, 255, 255}}, {"black", {0, 0, 0, 255}},       {"red", {255, 0, 0, 255}},
      {"green", {0, 255, 0, 255}},     {"blue", {0, 0, 255, 255}},      {"yellow", {255, 255, 0, 255}},
      {"orange", {255, 128, 0, 255}},  {"purple", {160, 32, 240, 255}}, {"grey", {128, 128, 128, 255}},
  };
  for (const Named& n : kNames) {
    if (EqualsNoCase(value, n.name)) {
      out = n.color;
      return true;
    }
  }
  if (value.empty() || value.front() != '#') { return false; }
  value.remove_prefix(1);
  // This check also keeps the loop below within the eight digits. On failure out is left
  // unwritten.
  if (value.size() != 6 && value.size() != 8 && value.size() != 3 && value.size() != 4) { return false; }
  int digits[8] = {0};
  for (size_t k = 0; k < value.size(); ++k) {
    digits[k] = HexDigit(value[k]);
    if (digits[k] < 0) { return false; }
  }
  if (value.size() <= 4) {
    // Multiplying by 17 doubles a hex digit, as 8 becomes 0x88 or 136, so "#f80" is 255, 136, 0
    // with alpha 255.
    out.r = static_cast<uint8_t>(digits[0] * 17);
    out.g = static_cast<uint8_t>(digits[1] * 17);
    out.b = static_cast<uint8_t>(digits[2] * 17);
    out.a = value.size() == 4 ? static_cast<uint8_t>(digits[3] * 17) : 255;
    return true;
  }
  out.r = static_cast<uint8_t>(digits[0] * 16 + digits[1]);
  out.g = static_cast<uint8_t>(digits[2] * 16 + digits[3]);
  out.b = static_cast<uint8_t>(digits[4] * 16 + digits[5]);
  out.a = value.size() == 8 ? static_cast<uint8_t>(digits[6] * 16 + digits[7]) : 255;
  return true;
}

void RichText::Parse(std::string_view text, bool richText, RichTextDocument& out) {
  out.elements.clear();
  out.styles.clear();
  out.linkIds.clear();
  // Aggregate initialisation follows the member order of Parser, so the two must change together.
  // The parser is new for each call, so unclosed tags do not carry over to the next text.
  Parser p{out, {}, {}, {}, {}, {}, {}, {}, 0, 0, -1};
  bool noparse = false;
  size_t i = 0;
  while (i < text.size()) {
    if (richText && text[i] == '<') {
      size_t close = text.find('>', i + 1);
      size_t nextOpen = text.find('<', i + 1);
      // The closing bracket must come before another opening one. In "x < y <b>z" the first sign
      // is therefore text and "<b>" is still found.
      if (close != std::string_view::npos && (nextOpen == std::string_view::npos || nextOpen > close)) {
        std::string_view tag = text.substr(i + 1, close - i - 1);
        bool handled = false;
        if (noparse) {
          // Inside noparse only its own closing tag is acted on; other tags are shown as written.
          handled = EqualsNoCase(Trim(tag), "/noparse") && p.Apply(tag, noparse);
        } else {
          handled = p.Apply(tag, noparse);
        }
        if (handled) {
          i = close + 1;
          continue;
        }
      }
    }
    // A rejected tag arrives here at its opening bracket, and the scan goes on from the next
    // character, so its contents are shown too.
    char32_t c = DecodeUtf8(text, i);
    // Dropping carriage returns turns a CRLF pair into a single newline.
    if (c == U'\r') { continue; }
    p.Emit(c);
  }
  // Even empty text leaves one default style, so index 0 is valid for readers.
  if (out.styles.empty()) { out.styles.push_back(RichTextStyle{}); }
}

RichTextDocument RichText::Parse(std::string_view text, bool richText) {
  RichTextDocument doc;
  Parse(text, richText, doc);
  return doc;
}

std::string RichText::StripTags(std::string_view text) {
  RichTextDocument doc = Parse(text, true);
  std::string out;
  for (const RichTextElement& e : doc.elements) {
    // Gaps from space tags carry no letter to write out.
    if (!e.IsCharacter()) { continue; }
    AppendUtf8(out, e.codepoint);
  }
  return out;
}

}  // namespace Engine::Text
