/*
 * Keeps a label's text, its parse result and its layout in step by working lazily: the setters
 * only change flags, and readers such as Layout() go through Update(), which parses if needed and
 * then lays out. A new text or markup mode discards the parse, new settings only the layout.
 * Measure() has its own cache beside these, so it neither needs nor disturbs the stored layout.
 */
#include "engine/text/TextBlock.h"

namespace Engine::Text {

bool TextBlock::SetText(std::string_view text) {
  if (text == _text) { return false; }
  _text.assign(text.data(), text.size());
  _parsed = false;
  _textChangedSinceMeasure = true;
  _dirty = true;
  return true;
}

void TextBlock::SetRichText(bool on) {
  if (on != _richText) {
    _richText = on;
    _parsed = false;
    _textChangedSinceMeasure = true;
    _dirty = true;
  }
}

bool TextBlock::SetSettings(const TextLayoutSettings& settings) {
  if (settings == _settings) { return false; }
  _settings = settings;
  // The parse stays valid, as the markup does not depend on the settings; Measure() notices the
  // change by comparing its own copy.
  _dirty = true;
  return true;
}

const RichTextDocument& TextBlock::Document() {
  if (!_parsed) {
    RichText::Parse(_text, _richText, _doc);
    _parsed = true;
  }
  return _doc;
}

bool TextBlock::Update() {
  if (!_dirty) { return false; }
  TextLayout::Layout(Document(), _settings, _layout);
  _dirty = false;
  ++_version;
  ++_layouts;
  return true;
}

const TextLayoutResult& TextBlock::Layout() {
  Update();
  return _layout;
}

int TextBlock::CharacterCount() {
  return static_cast<int>(Layout().characters.size());
}

bool TextBlock::IsCharacterVisible(int index) {
  const auto& chars = Layout().characters;
  return index >= 0 && static_cast<size_t>(index) < chars.size() && chars[static_cast<size_t>(index)].visible;
}

Render::Rgba8 TextBlock::CharacterColor(int index) {
  const auto& chars = Layout().characters;
  if (index < 0 || static_cast<size_t>(index) >= chars.size()) { return Render::Rgba8{0, 0, 0, 0}; }
  return chars[static_cast<size_t>(index)].color;
}

void TextBlock::SetCharacterColor(int index, Render::Rgba8 color) {
  // A pending layout has to run first: it rebuilds the characters and would wipe a colour set
  // before it.
  Update();
  if (index < 0 || static_cast<size_t>(index) >= _layout.characters.size()) { return; }
  LaidOutCharacter& c = _layout.characters[static_cast<size_t>(index)];
  if (!(c.color == color)) {
    c.color = color;
    ++_version;
  }
}

int TextBlock::FindLink(float x, float y) {
  return Layout().FindLink(x, y);
}

std::string TextBlock::LinkId(int index) {
  const auto& ids = Document().linkIds;
  return index >= 0 && static_cast<size_t>(index) < ids.size() ? ids[static_cast<size_t>(index)] : std::string();
}

std::pair<float, float> TextBlock::Measure(float width) {
  // The text flag is separate from _dirty because Update() clears _dirty without measuring.
  if (_measured && _measureWidth == width && _measureSettings == _settings && !_textChangedSinceMeasure) {
    return _measure;
  }
  _measure = TextLayout::Measure(Document(), _settings, width);
  _measured = true;
  _measureWidth = width;
  _measureSettings = _settings;
  _textChangedSinceMeasure = false;
  return _measure;
}

}  // namespace Engine::Text
