/*
 * Turns a parsed document into placed characters, lines, link areas and underlines.
 * TextLayout::Layout chooses the font size by trial: Layouter::Run builds the complete lines for
 * one size, and the widths and heights it leaves in the result decide whether another size is
 * tried. Run puts the lines at x = 0 with the first line's top at 0; Align then moves them into
 * the box and derives the rectangles from the final positions. Align adds its offsets in place, so
 * it runs once, after the last Run.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace Engine::Text {

namespace {

// These characters may hang past the right edge without forcing a wrap, and they do not count
// towards a line's width when they end it. A newline is not among them; it has its own flag.
bool IsSpace(char32_t c) {
  return c == U' ' || c == U'\t' || c == 0x3000;
}

// Scripts written without spaces may break after any of their ideographs and syllables.
bool BreaksAfterItself(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FA1F);
}

// Cache entry for one weight and pixel size. The font name is not part of the key because a
// Layouter serves a single settings object. A failed lookup is stored too, as a null face.
struct FaceKey {
  bool bold;
  int px;
  std::shared_ptr<FontFace> face;
};

class Layouter {
 public:
  Layouter(const RichTextDocument& doc, const TextLayoutSettings& s, TextLayoutResult& out)
      : _doc(doc), _s(s), _out(out) {}

  // Takes the size in text units but the width in pixels, 0 meaning no wrapping. It can be
  // repeated with other sizes, since it rebuilds everything except the list of faces, which keeps
  // growing.
  void Run(float fontSize, float boxWidthPx) {
    _out.characters.clear();
    _out.lines.clear();
    _out.linkAreas.clear();
    _out.underlines.clear();
    _out.linkIds = _doc.linkIds;
    // PreferredWidth() and PreferredHeight() divide by this value, so it must not be 0.
    _out.pixelsPerUnit = _s.pixelsPerUnit > 0 ? _s.pixelsPerUnit : 1;
    _out.fontSize = fontSize;
    float ppu = _out.pixelsPerUnit;
    float basePx = fontSize * ppu;

    // 1. Glyphs and advances.
    _items.clear();
    for (const RichTextElement& e : _doc.elements) {
      const RichTextStyle& st = _doc.styles[static_cast<size_t>(e.style)];
      // With a label size of 36 and 2 pixels per unit, a factor of 0.5 gives 36 px, while an
      // absolute size of 20 units gives 40 px. If auto-size then tries 18 instead of 36, the
      // absolute size is halved to 20 px as well.
      float sizePx = st.sizeUnits > 0 ? st.sizeUnits * ppu : basePx * st.sizeFactor;
      if (st.sizeUnits > 0 && fontSize != _s.fontSize && _s.fontSize > 0) {
        sizePx *= fontSize / _s.fontSize;  // auto-size scales absolute sizes along
      }
      FontFace* face = Face(st.bold || _s.bold, std::max(1, static_cast<int>(std::lround(sizePx))));
      Item item{};
      item.sizePx = sizePx;
      item.face = face;
      item.lineHeightPct = st.lineHeightPercent;
      item.voffsetPx = st.voffsetEm * sizePx;
      item.isChar = e.IsCharacter();
      item.newline = e.codepoint == U'\n';
      item.isSpace = IsSpace(e.codepoint);
      // Faces exist in whole pixel sizes, so the metrics are scaled back to the exact size: at
      // 35.6 px the face is 36 px and an advance of 20 becomes about 19.8. Without a face the
      // advance stays 0, unless spacing is fixed by the style.
      float scale = face != nullptr && face->PixelSize() > 0 ? sizePx / static_cast<float>(face->PixelSize()) : 1;
      if (!item.isChar) {
        item.advance = e.spaceEm * sizePx;
      } else if (item.newline) {
        item.advance = 0;
      } else if (st.mspaceEm > 0) {
        item.advance = st.mspaceEm * sizePx;
      } else if (face != nullptr) {
        item.advance = face->GetGlyph(e.codepoint).advance * scale;
      }
      item.breakAfter =
          item.isSpace || !item.isChar || BreaksAfterItself(e.codepoint) || e.codepoint == U'-' || e.codepoint == U'/';
      _items.push_back(item);
    }

    // 2. Lines: greedy wrapping after spaces. A word is never cut: one longer than a line stays whole
    //    and the size is lowered until it fits (see Layout). A short paragraph (a caption, a title, a
    //    button) that would leave its last word alone on a line is wrapped again at the narrowest width that
    //    keeps its number of lines, so its lines come out even.
    bool wrap = _s.wrap && boxWidthPx > 0;
    std::vector<std::pair<size_t, size_t>> ranges;  // [first, end) of elements
    size_t paragraph = 0;
    // Runs one step past the last item to close the final paragraph. An empty document therefore
    // still gets one empty line, and "a\n" gets two lines, the second one empty.
    for (size_t k = 0; k <= _items.size(); ++k) {
      if (k < _items.size() && !_items[k].newline) { continue; }
      const size_t before = ranges.size();
      Wrap(paragraph, k, wrap ? boxWidthPx : 0, ranges);
      if (wrap && ranges.size() - before >= 2 && LeavesAWordAlone(paragraph, k, ranges.back())) {
        const size_t lines = ranges.size() - before;
        std::vector<std::pair<size_t, size_t>> narrower;
        float keeps = boxWidthPx, adds = 0;
        // Bisects the width: "keeps" is a width known to give the same number of lines, "adds" one
        // that gives a different number. From 400 px the gap is below half a pixel after ten
        // halvings.
        for (int step = 0; step < 14 && keeps - adds > 0.5f; ++step) {
          const float mid = (keeps + adds) / 2;
          narrower.clear();
          Wrap(paragraph, k, mid, narrower);
          (narrower.size() == lines ? keeps : adds) = mid;
        }
        narrower.clear();
        // The last trial may have been a width that changed the line count, so the lines are built
        // again at the width that keeps it. They replace the first wrapping only if the last word
        // now has company.
        Wrap(paragraph, k, keeps, narrower);
        if (narrower.size() == lines && !LeavesAWordAlone(paragraph, k, narrower.back())) {
          ranges.resize(before);
          ranges.insert(ranges.end(), narrower.begin(), narrower.end());
        }
      }
      // Wrap appends at least one range even for an empty paragraph, so back() is valid. This
      // comes after the balancing because Words would count the newline as a letter.
      if (k < _items.size()) { ranges.back().second = k + 1; }  // the line keeps its newline
      paragraph = k + 1;
    }

    // 3. Vertical metrics per line; the advance from one baseline to the next follows the
    //    line-height in effect at the line's end.
    float defaultAscent = 0, defaultDescent = 0, defaultSkip = 0;
    if (FontFace* f = Face(_s.bold, std::max(1, static_cast<int>(std::lround(basePx))))) {
      float k = basePx / static_cast<float>(f->PixelSize());
      defaultAscent = f->Ascent() * k;
      defaultDescent = -f->Descent() * k;
      defaultSkip = f->LineHeight() * k;
    }
    float baseline = 0;
    float widest = 0;
    float lastDescent = defaultDescent;
    int charIndex = 0;
    for (size_t li = 0; li < ranges.size(); ++li) {
      auto [first, end] = ranges[li];
      float ascent = 0, descent = 0, skip = 0;
      bool any = false;
      for (size_t k = first; k < end; ++k) {
        const Item& it = _items[k];
        if (it.face == nullptr || !_doc.elements[k].IsCharacter()) { continue; }
        float s = it.sizePx / static_cast<float>(it.face->PixelSize());
        // A raised character needs more room above the baseline and less below it. The face
        // reports its descent as a negative number, hence the sign change. A newline takes part
        // too, so a blank line gets the height of the size in effect there.
        ascent = std::max(ascent, it.face->Ascent() * s + it.voffsetPx);
        descent = std::max(descent, -it.face->Descent() * s - it.voffsetPx);
        skip = std::max(skip, it.face->LineHeight() * s);
        any = true;
      }
      // Reached by an empty range, a line holding only <space> advances, or one without faces. The
      // first element's size is used if there is one, otherwise the label's own.
      if (!any) {
        ascent = defaultAscent;
        descent = defaultDescent;
        skip = defaultSkip;
        if (first < end && first < _items.size() && _items[first].face != nullptr) {
          const Item& it = _items[first];
          float s = it.sizePx / static_cast<float>(it.face->PixelSize());
          ascent = it.face->Ascent() * s;
          descent = -it.face->Descent() * s;
          skip = it.face->LineHeight() * s;
        }
      }
      if (li == 0) {
        baseline = ascent;
      } else {
        const Item* prevEnd =
            ranges[li - 1].second > ranges[li - 1].first ? &_items[ranges[li - 1].second - 1] : nullptr;
        float pct = prevEnd != nullptr ? prevEnd->lineHeightPct : 0;
        float gap = _s.lineSpacing * basePx;
        if (pct > 0) {
          float refSkip = prevEnd->face != nullptr ? prevEnd->face->LineHeight() * prevEnd->sizePx /
                                                         static_cast<float>(prevEnd->face->PixelSize())
                                                   : defaultSkip;
          // A percentage applies to the last element of the previous line: a line height of 40 px
          // at 80 % moves the baseline by 32 px plus the gap. Nothing widens this for tall text,
          // so a small percentage can make lines overlap.
          baseline += refSkip * pct / 100.0f + gap;
        } else {
          // The larger value keeps a big line clear of the one above: with a previous skip of 42,
          // a previous descent of 9 and an ascent of 60, the baseline moves by 69, not 42.
          baseline += std::max(_prevSkip, lastDescentPlus(ascent)) + gap;
        }
      }
      _prevSkip = skip;
      _prevDescent = descent;
      lastDescent = descent;

      LaidOutLine line;
      line.firstCharacter = charIndex;
      line.top = baseline - ascent;
      line.baseline = baseline;
      line.bottom = baseline + descent;
      float pen = 0;
      float inkWidth = 0;
      for (size_t k = first; k < end; ++k) {
        const Item& it = _items[k];
        const RichTextElement& e = _doc.elements[k];
        // A <space> element only moves the pen and gets no entry, so character indices agree with
        // RichTextDocument::CharacterCount(). Newlines do get one.
        if (e.IsCharacter()) {
          const RichTextStyle& st = _doc.styles[static_cast<size_t>(e.style)];
          LaidOutCharacter c;
          c.codepoint = e.codepoint;
          c.line = static_cast<int>(li);
          c.x = pen;
          c.baseline = baseline - it.voffsetPx;
          c.advance = it.advance;
          c.sizePx = it.sizePx;
          c.color = st.hasColor ? st.color : _s.color;
          c.underline = st.underline;
          c.link = st.link;
          if (it.face != nullptr && !it.newline && !it.isSpace) {
            // Points into the face, which stays alive because Face() also stored it in the result.
            c.glyph = &it.face->GetGlyph(e.codepoint);
            c.visible = c.glyph->width > 0;
          }
          _out.characters.push_back(c);
          ++charIndex;
          // Trailing spaces move the pen but not this width: "ab " with advances of 10 has a width
          // of 20. Centred and right-aligned lines thus ignore them.
          if (!it.isSpace && !it.newline) { inkWidth = pen + it.advance; }
        }
        pen += it.advance;
      }
      line.characterCount = charIndex - line.firstCharacter;
      line.width = inkWidth;
      widest = std::max(widest, inkWidth);
      _out.lines.push_back(line);
    }
    _out.textWidthPx = widest;
    _out.textHeightPx = _out.lines.empty() ? 0 : _out.lines.back().bottom - _out.lines.front().top;
    // The single empty line of an empty document carries the default font's height, which must not
    // count as text height.
    if (_doc.elements.empty()) { _out.textHeightPx = 0; }
    (void)lastDescent;
  }

  // Moves lines into place inside the box and derives link areas, underlines and ink bounds.
  void Align(float boxWidthPx, float boxHeightPx) {
    float dy = 0;
    float top = _out.lines.empty() ? 0 : _out.lines.front().top;
    if (boxHeightPx > 0) {
      switch (_s.vertical) {
        case VerticalAlignment::Top:
          dy = -top;
          break;
        case VerticalAlignment::Middle:
          // In a 100 px box, text 40 px high moves down by 30. Text 120 px high moves up by 10 and
          // overflows equally at both ends.
          dy = (boxHeightPx - _out.textHeightPx) * 0.5f - top;
          break;
        case VerticalAlignment::Bottom:
          dy = boxHeightPx - _out.textHeightPx - top;
          break;
      }
    } else {
      dy = -top;
    }
    // Without a box the widest line serves as the width, so centring a 60 px line under a 100 px
    // one still shifts it by 20.
    float width = boxWidthPx > 0 ? boxWidthPx : _out.textWidthPx;
    for (LaidOutLine& line : _out.lines) {
      float dx = 0;
      if (_s.horizontal == HorizontalAlignment::Center) {
        dx = (width - line.width) * 0.5f;
      } else if (_s.horizontal == HorizontalAlignment::Right) {
        dx = width - line.width;
      }
      line.x = dx;
      line.top += dy;
      line.baseline += dy;
      line.bottom += dy;
      for (int k = 0; k < line.characterCount; ++k) {
        LaidOutCharacter& c = _out.characters[static_cast<size_t>(line.firstCharacter + k)];
        c.x += dx;
        c.baseline += dy;
      }
    }
    bool haveInk = false;
    Render::RectF ink;
    auto addInk = [&](Render::RectF r) {
      // The first rectangle replaces the default one; a union with it would pull the box's origin
      // into the bounds.
      if (!haveInk) {
        ink = r;
        haveInk = true;
        return;
      }
      float l = std::min(ink.x, r.x), t = std::min(ink.y, r.y);
      float rr = std::max(ink.Right(), r.Right()), b = std::max(ink.Bottom(), r.Bottom());
      ink = Render::RectF{l, t, rr - l, b - t};
    };
    for (const LaidOutLine& line : _out.lines) {
      // Runs restart on each line, so a link or underline that wraps gets one rectangle per line.
      int runLink = -1;
      int runUnderline = -1;
      for (int k = 0; k < line.characterCount; ++k) {
        size_t ci = static_cast<size_t>(line.firstCharacter + k);
        const LaidOutCharacter& c = _out.characters[ci];
        if (c.glyph != nullptr && c.visible) {
          addInk(Render::RectF{c.x + static_cast<float>(c.glyph->offsetX),
                               c.baseline + static_cast<float>(c.glyph->offsetY), static_cast<float>(c.glyph->width),
                               static_cast<float>(c.glyph->height)});
        }
        if (c.codepoint == U'\n') {
          runLink = -1;
          runUnderline = -1;
          continue;
        }
        // Link areas: one rectangle per run of a link on a line, the line's full height.
        if (c.link >= 0) {
          if (runLink >= 0 && _out.linkAreas[static_cast<size_t>(runLink)].link == c.link) {
            Render::RectF& r = _out.linkAreas[static_cast<size_t>(runLink)].rect;
            // Measured from the run's start to this character's end, so a <space> gap inside the
            // link is covered: a run from x = 10 to a character at 40 with advance 8 is 38 wide.
            r.w = c.x + c.advance - r.x;
          } else {
            _out.linkAreas.push_back(LinkArea{c.link, Render::RectF{c.x, line.top, c.advance, line.bottom - line.top}});
            runLink = static_cast<int>(_out.linkAreas.size() - 1);
          }
        } else {
          runLink = -1;
        }
        if (c.underline) {
          // Thickness, height and colour come from the first character of the run; later ones only
          // extend the width. At 36 px the line is 2 px thick. It follows the line's baseline, so
          // a vertical offset does not move it.
          float thickness = std::max(1.0f, std::round(c.sizePx / 16.0f));
          float y = std::round(line.baseline + std::max(1.0f, c.sizePx * 0.1f));
          if (runUnderline >= 0) {
            UnderlineSegment& u = _out.underlines[static_cast<size_t>(runUnderline)];
            u.rect.w = c.x + c.advance - u.rect.x;
          } else {
            _out.underlines.push_back(UnderlineSegment{Render::RectF{c.x, y, c.advance, thickness}, c.color});
            runUnderline = static_cast<int>(_out.underlines.size() - 1);
          }
        } else {
          runUnderline = -1;
        }
      }
    }
    for (const UnderlineSegment& u : _out.underlines) { addInk(u.rect); }
    _out.inkBounds = ink;
  }

 private:
  float lastDescentPlus(float ascent) const { return _prevDescent + ascent; }

  // The returned pointer is borrowed: the cache owns the face while the Layouter lives, and the
  // result's list keeps it alive afterwards. A failed lookup returns null, which callers check.
  FontFace* Face(bool bold, int px) {
    for (const FaceKey& k : _faceKeys) {
      if (k.bold == bold && k.px == px) { return k.face.get(); }
    }
    auto face = FontLibrary::Instance().GetFace(_s.font, bold, px);
    _faceKeys.push_back(FaceKey{bold, px, face});
    if (face) { _out.faces.push_back(face); }
    return face.get();
  }

  // Greedy lines of the items [from, to) in `widthPx` (0: one line), appended to `into`.
  void Wrap(size_t from, size_t to, float widthPx, std::vector<std::pair<size_t, size_t>>& into) const {
    size_t lineStart = from;
    float x = 0;
    // SIZE_MAX means the current line has no break point yet; an overlong word then runs on past
    // the width instead of being cut.
    size_t lastBreak = SIZE_MAX;
    for (size_t k = from; k < to; ++k) {
      const Item& it = _items[k];
      // With a width of 100, letters of 16 and a space of 8, "aaa bbb" reaches 104 at the last b.
      // The line is cut after the space, and x restarts at 32 for the two b's already passed. The
      // small tolerance absorbs float rounding.
      if (widthPx > 0 && !it.isSpace && x + it.advance > widthPx + 0.01f && lastBreak != SIZE_MAX) {
        size_t cut = lastBreak + 1;
        into.emplace_back(lineStart, cut);
        lineStart = cut;
        x = 0;
        for (size_t j = cut; j < k; ++j) { x += _items[j].advance; }
        lastBreak = SIZE_MAX;
      }
      x += it.advance;
      if (it.breakAfter) { lastBreak = k; }
    }
    into.emplace_back(lineStart, to);
  }

  // Words: runs of characters between spaces.
  size_t Words(size_t from, size_t to) const {
    // A <space> element also ends a word. Text written without spaces counts as a single word, so
    // LeavesAWordAlone does not apply to it.
    size_t words = 0;
    bool inWord = false;
    for (size_t k = from; k < to; ++k) {
      const bool letter = _items[k].isChar && !_items[k].isSpace;
      words += letter && !inWord ? 1 : 0;
      inWord = letter;
    }
    return words;
  }

  // A paragraph of a few words (three to eight) whose last line holds one of them alone.
  bool LeavesAWordAlone(size_t from, size_t to, std::pair<size_t, size_t> lastLine) const {
    const size_t words = Words(from, to);
    return words >= 3 && words <= 8 && Words(lastLine.first, lastLine.second) == 1;
  }

  // Measurements in pixels for one element. _items[k] belongs to _doc.elements[k], and the line
  // ranges index both, so neither may gain or lose entries separately.
  struct Item {
    float advance;
    float sizePx;
    FontFace* face;
    float lineHeightPct;
    float voffsetPx;
    bool breakAfter;
    bool newline;
    bool isSpace;
    bool isChar;
  };

  const RichTextDocument& _doc;
  const TextLayoutSettings& _s;
  TextLayoutResult& _out;
  std::vector<FaceKey> _faceKeys;
  std::vector<Item> _items;
  // Metrics of the line before. They are read only from the second line on, so values left by an
  // earlier Run do no harm.
  float _prevSkip = 0;
  float _prevDescent = 0;
};

// A limit of 0 or less counts as unbounded, and half a pixel of overflow is accepted.
bool Fits(const TextLayoutResult& r, float boxW, float boxH) {
  return (boxW <= 0 || r.textWidthPx <= boxW + 0.5f) && (boxH <= 0 || r.textHeightPx <= boxH + 0.5f);
}

}  // namespace

int TextLayoutResult::FindLink(float x, float y) const {
  // The areas are stored line by line, so where two overlap the earlier one wins.
  for (const LinkArea& a : linkAreas) {
    if (a.rect.Contains(x, y)) { return a.link; }
  }
  return -1;
}

void TextLayout::Layout(const RichTextDocument& doc, const TextLayoutSettings& settings, TextLayoutResult& out) {
  // Cleared here rather than in Run: a face found in the Layouter's cache is not added again, so
  // clearing between trials would drop faces still in use.
  out.faces.clear();
  float ppu = settings.pixelsPerUnit > 0 ? settings.pixelsPerUnit : 1;
  float boxW = settings.boxWidth > 0 ? settings.boxWidth * ppu : 0;
  float boxH = settings.boxHeight > 0 ? settings.boxHeight * ppu : 0;
  Layouter layouter(doc, settings, out);
  float size = settings.fontSize;
  if (settings.autoSize) {
    // Largest size in [min, max] that fits, to a tenth of a unit.
    float lo = std::min(settings.minSize, settings.maxSize);
    float hi = std::max(settings.minSize, settings.maxSize);
    layouter.Run(hi, boxW);
    if (Fits(out, boxW, boxH)) {
      size = hi;
    } else {
      size = lo;
      // "hi" is known not to fit, while "lo" is the largest size that did, or the untested
      // minimum. From 18 to 72 the search ends after ten halvings. If nothing fits, the minimum is
      // taken even when the text is too high for the box.
      for (int iter = 0; iter < 12 && hi - lo > 0.1f; ++iter) {
        float mid = (lo + hi) * 0.5f;
        layouter.Run(mid, boxW);
        if (Fits(out, boxW, boxH)) {
          lo = mid;
          size = mid;
        } else {
          hi = mid;
        }
      }
      size = lo;
    }
  }
  // The result still holds the last trial, which may have been a size that did not fit.
  layouter.Run(size, boxW);
  // A line still wider than the box holds a word longer than a line, or a text that does not wrap:
  // the text takes a smaller size rather than cutting the word or spilling out of its rectangle.
  for (int iter = 0; iter < 8 && boxW > 0 && out.textWidthPx > boxW + 0.5f && size > 0.5f; ++iter) {
    // Text 250 px wide in a 200 px box goes from size 36 to 28.8. Widths need not shrink in exact
    // proportion, so later rounds take off a further 2 %. One round can at most about halve the
    // size, and the result may fall below the auto-size minimum.
    size *= std::max(0.5f, boxW / out.textWidthPx) * (iter == 0 ? 1.0f : 0.98f);
    layouter.Run(size, boxW);
  }
  layouter.Align(boxW, boxH);
}

TextLayoutResult TextLayout::Layout(const RichTextDocument& doc, const TextLayoutSettings& settings) {
  TextLayoutResult result;
  Layout(doc, settings, result);
  return result;
}

std::pair<float, float> TextLayout::Measure(const RichTextDocument& doc, const TextLayoutSettings& settings,
                                            float width) {
  TextLayoutSettings s = settings;
  s.boxWidth = width;
  s.boxHeight = 0;
  // Measures at the label's own font size, with no limit on height. A word wider than the given
  // width still makes Layout shrink the text, and the reported size is then that of the smaller
  // text.
  s.autoSize = false;
  TextLayoutResult r = Layout(doc, s);
  return {r.PreferredWidth(), r.PreferredHeight()};
}

}  // namespace Engine::Text
