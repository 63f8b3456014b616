/*
 * Lays out parsed markup with the installed fonts and checks lines, characters, link areas and
 * underlines, then the pixels TextPainter draws from such a result. Glyph sizes depend on the
 * fonts, so many expectations are ratios or comparisons with a second layout made without a width
 * limit. A laid-out line does not hold its text: it gives a first index and a count into the
 * result's shared characters array. Positions grow rightwards and downwards from the top left of
 * the box.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/TextPainter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Engine::Text {
namespace {

// A width or height of 0 means no limit on that side, which is how the tests get the natural size
// of a text.
TextLayoutSettings Box(float w, float h, float size = 20) {
  TextLayoutSettings s;
  s.fontSize = size;
  s.boxWidth = w;
  s.boxHeight = h;
  return s;
}

TEST(TextLayout, FindsTheSystemFonts) {
  auto face = FontLibrary::Instance().GetFace("DejaVuSans", false, 20);
  // Stops the test before the null pointer is used, and names the directory searched so a missing
  // font can be told from a broken layout.
  ASSERT_NE(face, nullptr) << "fonts expected in " << FontLibrary::Instance().FontDirectory();
  EXPECT_GT(face->Ascent(), 10);
  EXPECT_GT(face->GetGlyph(U'A').advance, 5);
  EXPECT_GT(face->GetGlyph(U'A').width, 0);
  EXPECT_EQ(face->GetGlyph(U' ').width, 0);
}

TEST(TextLayout, CardFaceDrawsSuitsForItsPunctuation) {
  auto card = FontLibrary::Instance().GetFace("CardFace", false, 40);
  auto plain = FontLibrary::Instance().GetFace("DejaVuSans", true, 40);
  ASSERT_NE(card, nullptr);
  const Glyph& spade = card->GetGlyph(U'$');
  const Glyph& dollar = plain->GetGlyph(U'$');
  // This glyph comes from the same face as the dollar, which is read again below, so the result of
  // one GetGlyph call has to survive the next.
  const Glyph& realSpade = plain->GetGlyph(U'\u2660');
  EXPECT_EQ(spade.width, realSpade.width);
  EXPECT_EQ(spade.coverage, realSpade.coverage);
  EXPECT_NE(spade.coverage, dollar.coverage);
}

TEST(TextLayout, WidthGrowsWithTextAndWrapsInTheBox) {
  RichTextDocument doc = RichText::Parse("one two three four five six");
  // With no width limit the text stays on one line, and its width becomes the yardstick for the
  // narrow box.
  TextLayoutResult wide = TextLayout::Layout(doc, Box(0, 0));
  EXPECT_EQ(wide.lines.size(), 1u);
  TextLayoutResult narrow = TextLayout::Layout(doc, Box(wide.PreferredWidth() / 2, 0));
  EXPECT_GE(narrow.lines.size(), 2u);
  EXPECT_LE(narrow.textWidthPx, wide.PreferredWidth() / 2 + 0.5f);
  // Two or more lines must be clearly taller than one; 1.5 leaves room for line spacing that is
  // not an exact multiple.
  EXPECT_GT(narrow.PreferredHeight(), wide.PreferredHeight() * 1.5f);
  // A word is never split while a space is available.
  for (const LaidOutLine& line : narrow.lines) {
    // The space at a break stays at the end of the line before it, so no line may begin with one.
    const LaidOutCharacter& first = narrow.characters[static_cast<size_t>(line.firstCharacter)];
    EXPECT_NE(first.codepoint, U' ');
  }
}

// Text of the line, as laid out.
std::string LineText(const TextLayoutResult& r, const LaidOutLine& line) {
  std::string out;
  for (int k = 0; k < line.characterCount; ++k) {
    // The cast keeps one byte, so this works for ASCII texts only. Trailing spaces and newlines
    // are kept, and the expected lines include them.
    out += static_cast<char>(r.characters[static_cast<size_t>(line.firstCharacter + k)].codepoint);
  }
  return out;
}

// A caption of a few words wrapped so its last word would stand alone is wrapped again with its lines
// evened out; a longer paragraph, a last line that holds more words, and a word that would stand alone
// at any width keep the greedy lines.
TEST(TextLayout, AShortCaptionIsNotLeftWithOneWordAloneOnItsLastLine) {
  struct Case {
    const char* text;
    const char* fits;  // the box is as wide as this text
    std::vector<std::string> lines;
  };
  // In the first case greedy wrapping would fill "Feedback needs an internet" and leave
  // "connection." alone, so the break moves back one word. With "Event ends in 23h 59m" two words
  // move down. An explicit newline stays where it is and belongs to the line it ends.
  const Case cases[] = {
      {"Feedback needs an internet connection.",
       "Feedback needs an internet",
       {"Feedback needs an ", "internet connection."}},
      {"Background Customization (3)", "Background Customization", {"Background ", "Customization (3)"}},
      {"More coming soon!", "More coming", {"More coming ", "soon!"}},
      {"Event ends in 23h 59m", "Event ends in 23h", {"Event ends ", "in 23h 59m"}},
      {"Event ends in\n23h 59m", "Event ends in", {"Event ends in\n", "23h 59m"}},
      {"one two three four five six seven eight nine ten",
       "one two three four five six seven eight nine",
       {"one two three four five six seven eight nine ", "ten"}},
      {"New decks and backgroundsbackgrounds", "New decks and", {"New decks and ", "backgroundsbackgrounds"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The extra unit keeps rounding from pushing the last word of the fitting text onto the next
    // line.
    const float width = TextLayout::Layout(RichText::Parse(c.fits), Box(0, 0)).PreferredWidth() + 1;
    TextLayoutResult r = TextLayout::Layout(RichText::Parse(c.text), Box(width, 0));
    std::vector<std::string> lines;
    for (const LaidOutLine& line : r.lines) { lines.push_back(LineText(r, line)); }
    EXPECT_EQ(lines, c.lines);
  }
}

// A word is never cut: a text that wraps, does not wrap, or sizes itself, in a box narrower than its
// longest word, keeps every word whole and takes the size at which the word fits the box.
TEST(TextLayout, AWordLongerThanTheBoxShrinksInsteadOfBreaking) {
  struct Case {
    const char* what;
    const char* text;
    bool wrap;
    bool autoSize;
    std::vector<std::string> lines;
  };
  // Without wrapping the whole line has to fit, so "Time 00:00" shrinks as one piece. With
  // wrapping the longest word decides the size, and the short words around it shrink too.
  const Case cases[] = {
      {"one long word, wrapping", "Settings", true, false, {"Settings"}},
      {"one long word, one line", "Settings", false, false, {"Settings"}},
      {"two words on one line", "Time 00:00", false, false, {"Time 00:00"}},
      {"a long word among short ones", "Deck Customization (3)", true, false, {"Deck ", "Customization ", "(3)"}},
      {"auto-size below its minimum", "Customization", true, true, {"Customization"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RichTextDocument doc = RichText::Parse(c.text);
    TextLayoutSettings s = Box(0, 0, 24);
    float natural = TextLayout::Layout(RichText::Parse("Customization"), s).textWidthPx;
    // The box is 40% of the width of "Customization" at size 24, so that word fits at roughly 24 *
    // 0.4 = 9.6.
    s.boxWidth = natural * 0.4f;
    s.wrap = c.wrap;
    s.autoSize = c.autoSize;
    // The auto-size minimum of 20 is above the roughly 9.6 that the word needs. Keeping the word
    // whole wins over the minimum.
    s.minSize = 20;
    s.maxSize = 24;
    TextLayoutResult r = TextLayout::Layout(doc, s);
    std::vector<std::string> lines;
    for (const LaidOutLine& line : r.lines) { lines.push_back(LineText(r, line)); }
    EXPECT_EQ(lines, c.lines);
    EXPECT_LE(r.textWidthPx, s.boxWidth + 0.5f);
    EXPECT_LT(r.fontSize, 24.0f);
    // The lower bound catches a layout that meets the width by shrinking far more than the word
    // requires.
    EXPECT_GT(r.fontSize, 5.0f);
  }
  // A text that fits keeps its size.
  TextLayoutResult fits = TextLayout::Layout(RichText::Parse("Hint"), Box(400, 0, 24));
  EXPECT_FLOAT_EQ(fits.fontSize, 24.0f);
}

// Scripts written without spaces still wrap, between their characters.
TEST(TextLayout, IdeographsWrapBetweenCharacters) {
  RichTextDocument doc = RichText::Parse("\u8bbe\u7f6e\u8bbe\u7f6e\u8bbe\u7f6e\u8bbe\u7f6e");
  TextLayoutResult one = TextLayout::Layout(doc, Box(0, 0, 24));
  // Eight ideographs at size 24 should be much wider than 24 pixels together. A smaller total
  // means the fonts have no usable glyphs, so there is nothing to wrap.
  if (one.textWidthPx < 24.0f) { GTEST_SKIP() << "no font here draws these characters"; }
  TextLayoutResult wrapped = TextLayout::Layout(doc, Box(one.textWidthPx * 0.55f, 0, 24));
  EXPECT_GE(wrapped.lines.size(), 2u);
  // An unchanged size shows that the run was broken between characters and not shrunk like one
  // long word.
  EXPECT_FLOAT_EQ(wrapped.fontSize, 24.0f);
}

TEST(TextLayout, MeasuresScaleWithPixelsPerUnit) {
  RichTextDocument doc = RichText::Parse("Measure me");
  TextLayoutSettings s = Box(0, 0);
  TextLayoutResult one = TextLayout::Layout(doc, s);
  s.pixelsPerUnit = 2;
  TextLayoutResult two = TextLayout::Layout(doc, s);
  // textWidthPx is in pixels and doubles with the scale, while PreferredWidth is in layout units
  // and stays about the same. The tolerances allow for glyph advances that do not scale exactly.
  EXPECT_NEAR(two.textWidthPx, one.textWidthPx * 2, one.textWidthPx * 0.08f);
  EXPECT_NEAR(two.PreferredWidth(), one.PreferredWidth(), one.PreferredWidth() * 0.04f);
}

TEST(TextLayout, AlignmentPlacesLinesInTheBox) {
  struct Case {
    HorizontalAlignment h;
    VerticalAlignment v;
    float expectX;  // share of the free width on the left
    float expectY;  // share of the free height above
  };
  constexpr Case cases[] = {
      {HorizontalAlignment::Left, VerticalAlignment::Top, 0, 0},
      {HorizontalAlignment::Center, VerticalAlignment::Middle, 0.5f, 0.5f},
      {HorizontalAlignment::Right, VerticalAlignment::Bottom, 1, 1},
  };
  RichTextDocument doc = RichText::Parse("Hi");
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.h));
    TextLayoutSettings s = Box(200, 100);
    s.horizontal = c.h;
    s.vertical = c.v;
    TextLayoutResult r = TextLayout::Layout(doc, s);
    ASSERT_EQ(r.lines.size(), 1u);
    EXPECT_NEAR(r.lines[0].x, (200 - r.lines[0].width) * c.expectX, 0.6f);
    EXPECT_NEAR(r.lines[0].top, (100 - r.textHeightPx) * c.expectY, 0.6f);
  }
}

TEST(TextLayout, AutoSizeShrinksToFit) {
  RichTextDocument doc = RichText::Parse("A rather long sentence for a small box");
  // Both limits apply, so the chosen size has to satisfy the wrapped height as well as the width.
  TextLayoutSettings s = Box(120, 40);
  s.autoSize = true;
  s.minSize = 6;
  s.maxSize = 60;
  TextLayoutResult r = TextLayout::Layout(doc, s);
  EXPECT_LT(r.fontSize, 60);
  EXPECT_GE(r.fontSize, 6);
  EXPECT_LE(r.textHeightPx, 40.5f);
  EXPECT_LE(r.textWidthPx, 120.5f);
  // Short text takes the largest size.
  TextLayoutResult big = TextLayout::Layout(RichText::Parse("A"), s);
  EXPECT_GT(big.fontSize, r.fontSize);
}

TEST(TextLayout, LineHeightTagSetsTheNextLineAdvance) {
  TextLayoutResult normal = TextLayout::Layout(RichText::Parse("A\nA"), Box(0, 0, 40));
  TextLayoutResult tight = TextLayout::Layout(RichText::Parse("<line-height=40%>A\nA"), Box(0, 0, 40));
  ASSERT_EQ(normal.lines.size(), 2u);
  ASSERT_EQ(tight.lines.size(), 2u);
  float normalStep = normal.lines[1].baseline - normal.lines[0].baseline;
  float tightStep = tight.lines[1].baseline - tight.lines[0].baseline;
  // The tag stands on the first line and changes the distance from that line to the next. A normal
  // step of 50 would become 20.
  EXPECT_NEAR(tightStep, normalStep * 0.4f, 1.5f);
}

TEST(TextLayout, SpacingTags) {
  TextLayoutResult plain = TextLayout::Layout(RichText::Parse("ab"), Box(0, 0, 20));
  TextLayoutResult spaced = TextLayout::Layout(RichText::Parse("a<space=2em>b"), Box(0, 0, 20));
  // 2em at size 20 is 40 pixels. "b" has index 1 in both results because the gap takes no entry in
  // characters.
  EXPECT_NEAR(spaced.characters[1].x - plain.characters[1].x, 40, 0.5f);
  TextLayoutResult mono = TextLayout::Layout(RichText::Parse("<mspace=1em>il</mspace>"), Box(0, 0, 20));
  // Every character advances by 1em, here 20 pixels, however narrow "i" and "l" are.
  EXPECT_NEAR(mono.characters[1].x - mono.characters[0].x, 20, 0.01f);
  TextLayoutResult raised = TextLayout::Layout(RichText::Parse("a<voffset=0.5em>b"), Box(0, 0, 20));
  // Baselines grow downwards, so the raised "b" has the smaller one and the difference is 0.5 * 20
  // = 10.
  EXPECT_NEAR(raised.characters[0].baseline - raised.characters[1].baseline, 10, 0.01f);
}

TEST(TextLayout, LinkHitTest) {
  RichTextDocument doc = RichText::Parse("Read the <link=\"terms\">Terms</link> and <link=\"pp\">Privacy</link>");
  TextLayoutResult r = TextLayout::Layout(doc, Box(0, 0, 20));
  ASSERT_EQ(r.linkAreas.size(), 2u);
  ASSERT_EQ(r.linkIds.size(), 2u);
  const Render::RectF& terms = r.linkAreas[0].rect;
  const Render::RectF& pp = r.linkAreas[1].rect;
  struct Case {
    const char* name;
    float x, y;
    int expect;
  };
  // FindLink gives an index into linkIds, or -1 where no link lies. The points sit just inside or
  // outside the measured rectangles, so they hold for any font.
  const Case cases[] = {
      {"inside terms", terms.x + 2, terms.y + terms.h / 2, 0},
      {"inside privacy", pp.x + pp.w - 2, pp.y + 1, 1},
      {"before the links", 1, terms.y + terms.h / 2, -1},
      {"between the links", terms.Right() + 2, terms.y + terms.h / 2, -1},
      {"below the line", terms.x + 2, terms.Bottom() + 5, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(r.FindLink(c.x, c.y), c.expect);
  }
}

TEST(TextLayout, WrappedLinkHasOneAreaPerLine) {
  RichTextDocument doc = RichText::Parse("<link=\"a\">alpha beta gamma delta</link>");
  TextLayoutResult oneLine = TextLayout::Layout(doc, Box(0, 0, 20));
  TextLayoutResult wrapped = TextLayout::Layout(doc, Box(oneLine.PreferredWidth() / 2.5f, 0, 20));
  EXPECT_EQ(oneLine.linkAreas.size(), 1u);
  // The whole text is one link, so every line holds part of it and the counts match. A single
  // rectangle around all lines would also take in empty space beside the shorter ones.
  EXPECT_EQ(wrapped.linkAreas.size(), wrapped.lines.size());
}

TEST(TextLayout, CharactersCarryColourAndVisibility) {
  TextLayoutSettings s = Box(0, 0);
  s.color = Render::Rgba8{10, 20, 30, 255};
  TextLayoutResult r = TextLayout::Layout(RichText::Parse("a <color=#FF0000>b"), s);
  // The space keeps its entry, marked as not visible, so indices still follow the text and "b" is
  // at 2.
  ASSERT_EQ(r.characters.size(), 3u);
  EXPECT_TRUE(r.characters[0].visible);
  EXPECT_FALSE(r.characters[1].visible);
  EXPECT_EQ(r.characters[0].color, (Render::Rgba8{10, 20, 30, 255}));
  EXPECT_EQ(r.characters[2].color, (Render::Rgba8{255, 0, 0, 255}));
}

TEST(TextLayout, UnderlineSpansTheRun) {
  TextLayoutResult r = TextLayout::Layout(RichText::Parse("x<u>under"), Box(0, 0, 20));
  ASSERT_EQ(r.underlines.size(), 1u);
  EXPECT_NEAR(r.underlines[0].rect.x, r.characters[1].x, 0.01f);
  // The line runs to the last character's advance, not merely to the edge of its ink.
  EXPECT_NEAR(r.underlines[0].rect.Right(), r.characters.back().x + r.characters.back().advance, 0.01f);
}

TEST(TextPainter, DrawsInkInsideTheBox) {
  TextLayoutSettings s = Box(100, 30, 20);
  s.color = Render::Rgba8{255, 255, 255, 255};
  TextLayoutResult r = TextLayout::Layout(RichText::Parse("Ink"), s);
  Render::Surface target(100, 30, 0xFF000000u);
  Render::SoftwareRenderer renderer(&target);
  TextPainter::Draw(renderer, r, 0, 0);
  int lit = 0;
  for (int y = 0; y < 30; ++y) {
    // White text on opaque black makes the red channel a measure of coverage; over 128 means a
    // pixel is more than half lit.
    for (int x = 0; x < 100; ++x) { lit += Render::Pixel::R(target.Pixel(x, y)) > 128 ? 1 : 0; }
  }
  EXPECT_GT(lit, 40);
  float ox = 0, oy = 0;
  // ox and oy are passed by reference for Rasterize to fill in.
  Render::Surface raster = TextPainter::Rasterize(r, 1, ox, oy);
  EXPECT_FALSE(raster.Empty());
  EXPECT_LE(raster.Width(), 100);
}

}  // namespace
}  // namespace Engine::Text
