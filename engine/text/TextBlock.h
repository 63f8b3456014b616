#pragma once

// A text with its settings and its cached layout: the markup is parsed and laid out again only
// when the text, a setting or the box changed, so drawing an unchanged label costs only its glyph
// blits. Per-character colours set after the layout (colour walks) last until the next layout.
// Setting the same text again (also from a character buffer) changes nothing and allocates nothing
// once the buffer has grown to the text's length.

#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine::Text {

class TextBlock {
 public:
  const std::string& GetText() const { return _text; }
  // True when the text changed.
  bool SetText(std::string_view text);
  bool RichTextEnabled() const { return _richText; }
  void SetRichText(bool on);

  const TextLayoutSettings& Settings() const { return _settings; }
  // True when the settings changed (the layout is then redone on next use).
  bool SetSettings(const TextLayoutSettings& settings);

  const RichTextDocument& Document();
  const TextLayoutResult& Layout();
  // Lays out now if anything changed; true when it did.
  bool Update();
  bool Dirty() const { return _dirty; }

  int CharacterCount();
  bool IsCharacterVisible(int index);
  Render::Rgba8 CharacterColor(int index);
  void SetCharacterColor(int index, Render::Rgba8 color);
  // Link under a point of the box (pixels, top-left origin), −1 for none.
  int FindLink(float x, float y);
  std::string LinkId(int index);

  // Preferred size (text units) in a box of `width` (0: unbounded), with the current settings.
  std::pair<float, float> Measure(float width);

  // Bumps at every layout and every per-character colour change (draw caches key on it).
  uint64_t Version() const { return _version; }
  uint64_t LayoutCount() const { return _layouts; }

 private:
  std::string _text;
  bool _richText = true;
  TextLayoutSettings _settings;
  RichTextDocument _doc;
  TextLayoutResult _layout;
  bool _parsed = false;
  bool _dirty = true;
  uint64_t _version = 0;
  uint64_t _layouts = 0;
  // Last measure, kept until the text or a setting changes (layouts ask every frame).
  bool _measured = false;
  bool _textChangedSinceMeasure = true;
  float _measureWidth = 0;
  TextLayoutSettings _measureSettings;
  std::pair<float, float> _measure{0, 0};
};

}  // namespace Engine::Text
