#pragma once

// Rich text on a canvas, laid out in the element's rectangle (markup: see RichText.h). The layout is
// made at the pixel size the text is drawn at, so it stays crisp at any window size, and it is kept
// until the text, a setting or the rectangle changes. Preferred sizes are in canvas units. Links are
// found under a screen point; per-character colours can be set after the layout (colour walks).
// In the harness's dump the label reports its text without markup.

#include "engine/text/TextBlock.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

#include <string>
#include <string_view>

namespace Engine::UI {

class LabelSizeGroup;

using Text::HorizontalAlignment;
using Text::VerticalAlignment;

class Label : public Graphic, public RectTransform::DimensionsListener, public ILayoutElement {
 public:
  Label() = default;
  Label(const Label& other) = default;

  const std::string& GetText() const { return _block.GetText(); }
  void SetText(std::string_view text);
  // From a character buffer (countdowns redrawn every second): no allocation once grown.
  void SetText(const char* characters, int length) {
    SetText(std::string_view(characters, static_cast<size_t>(length)));
  }
  bool RichText() const { return _block.RichTextEnabled(); }
  void SetRichText(bool on);

  const std::string& Font() const { return _settings.font; }
  void SetFont(std::string family);
  float FontSize() const { return _settings.fontSize; }
  void SetFontSize(float size);
  bool Bold() const { return _settings.bold; }
  void SetBold(bool bold);
  bool AutoSize() const { return _settings.autoSize; }
  void SetAutoSize(bool on);
  float FontSizeMin() const { return _settings.minSize; }
  void SetFontSizeMin(float size);
  float FontSizeMax() const { return _settings.maxSize; }
  void SetFontSizeMax(float size);
  HorizontalAlignment Horizontal() const { return _settings.horizontal; }
  VerticalAlignment Vertical() const { return _settings.vertical; }
  void SetAlignment(HorizontalAlignment h, VerticalAlignment v);
  bool WordWrapping() const { return _settings.wrap; }
  void SetWordWrapping(bool on);
  float LineSpacing() const { return _settings.lineSpacing; }
  void SetLineSpacing(float em);
  void SetColor(Color color) override;

  // Lays the text out now (the size used after auto-size, character data, links).
  void ForceMeshUpdate();
  float UsedFontSize();
  int CharacterCount();
  bool IsCharacterVisible(int index);
  Color CharacterColor(int index);
  void SetCharacterColor(int index, Color color);

  // Canvas units: the unwrapped width, and the height in the current rectangle's width.
  float PreferredWidth() const override;
  float PreferredHeight() const override;
  Vector2 GetPreferredValues(float width, float height);
  // The link under a screen point (−1 for none) and its id.
  int FindIntersectingLink(Vector2 screenPoint);
  std::string LinkId(int index);

  Text::TextBlock& Block() { return _block; }
  void Draw(DrawContext& ctx) override;
  void OnRectTransformDimensionsChange() override;
  std::optional<std::string> DumpText() const override;
  void RemapReferences(const ObjectRemap& map) override;
  void OnDestroy() override;

 private:
  friend class LabelSizeGroup;

  // The layout for the current rectangle at `pixelsPerUnit` target pixels per canvas unit.
  void Prepare(float pixelsPerUnit);
  float DefaultPixelsPerUnit() const;
  void Changed();

  Text::TextLayoutSettings _settings;
  Text::TextBlock _block;
  float _lastPpu = 0;
  Render::Surface _raster;
  uint64_t _rasterVersion = ~uint64_t{0};
  float _rasterAlpha = -1;
  float _rasterX = 0, _rasterY = 0;
  // The group whose shared size this label takes; told when the text changes.
  LabelSizeGroup* _sizeGroup = nullptr;
};

}  // namespace Engine::UI
