/*
 * Feeds markup to RichText and checks what comes out: plain text from StripTags, and from Parse a
 * document of elements, styles and link ids. An element holds an index into doc.styles, so the
 * tests reach the style in force at a character through that character's element. Links work the
 * same way, with the style holding an index into doc.linkIds.
 */
#include "engine/text/RichText.h"

#include <gtest/gtest.h>

namespace Engine::Text {
namespace {

// Skips elements that are not characters, such as the one a space tag leaves, so only text is
// compared.
std::u32string Characters(const RichTextDocument& doc) {
  std::u32string out;
  for (const RichTextElement& e : doc.elements) {
    if (e.IsCharacter()) { out += e.codepoint; }
  }
  return out;
}

TEST(RichText, StripsKnownTagsAndKeepsUnknownOnes) {
  struct Case {
    const char* markup;
    const char* plain;
  };
  // A tag whose value cannot be read stays as text, yet its closing tag is still removed:
  // "<color=nothex>x</color>" keeps the opening tag and loses the other. Inside noparse even a
  // known tag is text.
  constexpr Case cases[] = {
      {"plain", "plain"},
      {"<b>bold</b> text", "bold text"},
      {"<u>under", "under"},
      {"<color=#FF0000>red</color>", "red"},
      {"<color=\"#FF000080\">red</color>", "red"},
      {"<size=70>A</size><size=50%>B", "AB"},
      {"<line-height=80%>A\n<line-height=40%>B", "A\nB"},
      {"<voffset=0.5em>up</voffset><mspace=1em>m</mspace>", "upm"},
      {"a<space=2em>b", "ab"},
      {"<link=\"terms\">Terms</link> and <link=privacy>Privacy</link>", "Terms and Privacy"},
      {"<unknown>x", "<unknown>x"},
      {"a < b > c", "a < b > c"},
      {"<color=nothex>x</color>", "<color=nothex>x"},
      {"1<br>2", "1\n2"},
      {"<noparse><b></noparse>", "<b>"},
      {"caf\xC3\xA9", "caf\xC3\xA9"},
      {"<size=abc>x", "<size=abc>x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.markup);
    EXPECT_EQ(RichText::StripTags(c.markup), c.plain);
  }
}

TEST(RichText, StylesFollowTheTags) {
  RichTextDocument doc = RichText::Parse("a<b>b<u>c</b>d");
  // ASSERT ends the test here on a wrong count, since the indexing below would otherwise run past
  // the end.
  ASSERT_EQ(doc.elements.size(), 4u);
  auto style = [&](size_t k) { return doc.styles[static_cast<size_t>(doc.elements[k].style)]; };
  EXPECT_FALSE(style(0).bold);
  EXPECT_TRUE(style(1).bold);
  EXPECT_TRUE(style(2).bold && style(2).underline);
  // The unclosed <u> keeps underlining after </b>.
  EXPECT_FALSE(style(3).bold);
  EXPECT_TRUE(style(3).underline);
}

TEST(RichText, ColoursAndSizesNestAndRestore) {
  RichTextDocument doc =
      RichText::Parse("<color=#112233>a<color=#445566CC>b</color>c</color>d<size=70>e<size=50%>f</size>g</size>h");
  auto style = [&](size_t k) { return doc.styles[static_cast<size_t>(doc.elements[k].style)]; };
  // Six digits give an alpha of 0xFF, while an eight-digit value brings its own, here 0xCC.
  EXPECT_EQ(style(0).color, (Render::Rgba8{0x11, 0x22, 0x33, 0xFF}));
  EXPECT_EQ(style(1).color, (Render::Rgba8{0x44, 0x55, 0x66, 0xCC}));
  EXPECT_EQ(style(2).color, (Render::Rgba8{0x11, 0x22, 0x33, 0xFF}));
  // Outside every colour tag the style has no colour of its own, which leaves the choice to the
  // layout settings.
  EXPECT_FALSE(style(3).hasColor);
  EXPECT_EQ(style(4).sizeUnits, 70.0f);
  // A percentage replaces the enclosing absolute size instead of multiplying it: inside size=70,
  // "f" has factor 0.5 and units 0. Closing it brings back 70.
  EXPECT_EQ(style(5).sizeFactor, 0.5f);
  EXPECT_EQ(style(5).sizeUnits, 0.0f);
  EXPECT_EQ(style(6).sizeUnits, 70.0f);
  EXPECT_EQ(style(7).sizeUnits, 0.0f);
  EXPECT_EQ(style(7).sizeFactor, 1.0f);
}

TEST(RichText, MeasuresAndLinksAreRecorded) {
  RichTextDocument doc = RichText::Parse(
      "<line-height=40%><voffset=0.25em><mspace=0.6em>x</mspace></voffset>"
      "<space=1.5em><link=\"id1\">L</link>");
  // The elements are "x", the gap from the space tag, and "L". CharacterCount leaves out the gap,
  // hence 2 below.
  ASSERT_EQ(doc.elements.size(), 3u);
  const RichTextStyle& x = doc.styles[static_cast<size_t>(doc.elements[0].style)];
  EXPECT_EQ(x.lineHeightPercent, 40.0f);
  EXPECT_EQ(x.voffsetEm, 0.25f);
  EXPECT_EQ(x.mspaceEm, 0.6f);
  EXPECT_FALSE(doc.elements[1].IsCharacter());
  EXPECT_EQ(doc.elements[1].spaceEm, 1.5f);
  EXPECT_EQ(doc.styles[static_cast<size_t>(doc.elements[2].style)].link, 0);
  ASSERT_EQ(doc.linkIds.size(), 1u);
  EXPECT_EQ(doc.linkIds[0], "id1");
  EXPECT_EQ(doc.CharacterCount(), 2);
}

TEST(RichText, PlainModeShowsTagsAsText) {
  RichTextDocument doc = RichText::Parse("<b>x</b>", false);
  EXPECT_EQ(Characters(doc), U"<b>x</b>");
}

TEST(RichText, MalformedUtf8BecomesReplacementCharacters) {
  // C3 opens a two-byte sequence that the end of the text cuts short, and FF can never occur in
  // UTF-8. Each yields one U+FFFD, and the valid bytes before it still decode.
  RichTextDocument doc = RichText::Parse("a\xC3");
  EXPECT_EQ(Characters(doc), U"a\uFFFD");
  doc = RichText::Parse("\xE2\x99\xA0\xFF");
  EXPECT_EQ(Characters(doc), U"\u2660\uFFFD");
}

TEST(RichText, ColourValues) {
  struct Case {
    const char* text;
    bool ok;
    Render::Rgba8 color;
  };
  // The short form doubles each digit, so "#f00" reads as FF0000. The hash is required, and 0x80
  // is 128.
  constexpr Case cases[] = {
      {"#FFFFFF", true, {255, 255, 255, 255}},
      {"#00000080", true, {0, 0, 0, 128}},
      {"#f00", true, {255, 0, 0, 255}},
      {"red", true, {255, 0, 0, 255}},
      {"#12345", false, {}},
      {"123456", false, {}},
      {"#GG0000", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Render::Rgba8 out{};
    EXPECT_EQ(RichText::ParseColor(c.text, out), c.ok);
    // On failure only the return value is checked, so nothing is promised about out.
    if (c.ok) { EXPECT_EQ(out, c.color); }
  }
}

}  // namespace
}  // namespace Engine::Text
