/*
 * Setters record values in _settings or the text block and mark the label dirty. Prepare then
 * joins the settings with the current colour, rectangle and scale, and passes them to the block,
 * which makes the layout. Size, character and link-hit queries lay out first through
 * ForceMeshUpdate, at the scale Draw last recorded in _lastPpu, so they measure what is on screen.
 * Draw paints upright text directly and other text through a cached raster.
 */
#include "engine/ui/Label.h"

#include "engine/text/TextPainter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LabelSizeGroup.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {

namespace {

// Clamps before scaling, so channels outside 0 to 1 cannot wrap around in a byte; 0.5 gives 127.5,
// which rounds to 128.
Render::Rgba8 ToRgba8(Color c) {
  auto ch = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return Render::Rgba8{ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

}  // namespace

void Label::Changed() {
  SetDirty();
}

// The block holds the new text before the group fits, because Fit measures this label again. Text
// the block reports as unchanged costs neither a redraw nor a fit.
void Label::SetText(std::string_view text) {
  if (_block.SetText(text)) {
    Changed();
    if (_sizeGroup) { _sizeGroup->Fit(); }
  }
}

void Label::RemapReferences(const ObjectRemap& map) {
  Graphic::RemapReferences(map);
  // A copy made without its group (a button copied on its own) keeps its own size.
  LabelSizeGroup* copied = map(_sizeGroup);
  // The copy constructor took over the original's group pointer. Getting the same pointer back
  // from the map means the group was not copied, so the link is cut.
  _sizeGroup = copied != _sizeGroup ? copied : nullptr;
}

void Label::OnDestroy() {
  Graphic::OnDestroy();
  // Leaves the group, so that it never reaches a destroyed label.
  if (_sizeGroup) { _sizeGroup->Remove(this); }
}

void Label::SetRichText(bool on) {
  _block.SetRichText(on);
  Changed();
}

void Label::SetFont(std::string family) {
  _settings.font = std::move(family);
  Changed();
}

// Does not call the group's Fit, since Fit itself calls this on members whose size differs from
// the shared one.
void Label::SetFontSize(float size) {
  _settings.fontSize = size;
  Changed();
}

void Label::SetBold(bool bold) {
  _settings.bold = bold;
  Changed();
}

void Label::SetAutoSize(bool on) {
  _settings.autoSize = on;
  Changed();
}

void Label::SetFontSizeMin(float size) {
  _settings.minSize = size;
  Changed();
}

void Label::SetFontSizeMax(float size) {
  _settings.maxSize = size;
  Changed();
}

void Label::SetAlignment(HorizontalAlignment h, VerticalAlignment v) {
  _settings.horizontal = h;
  _settings.vertical = v;
  Changed();
}

void Label::SetWordWrapping(bool on) {
  _settings.wrap = on;
  Changed();
}

void Label::SetLineSpacing(float em) {
  _settings.lineSpacing = em;
  Changed();
}

void Label::SetColor(Color color) {
  // The colour (without its alpha) is baked into the characters by the layout; the alpha is
  // applied when drawn, so fades do not lay the text out again.
  _settings.color = ToRgba8(color.WithAlpha(1));
  Graphic::SetColor(color);
}

// The scale for queries: the last drawn one if there is one, else an estimate from the canvas.
// Without a projection the transform's own scale is used, made positive because a mirrored element
// has a negative one.
float Label::DefaultPixelsPerUnit() const {
  if (_lastPpu > 0) { return _lastPpu; }
  Canvas* canvas = GetCanvas();
  float scale = canvas != nullptr ? canvas->ScaleFactor() : 1.0f;
  if (const RectTransform* rt = GetRectTransform()) {
    if (canvas != nullptr && canvas->Projection() == nullptr) { scale = std::abs(rt->LossyScale().x); }
  }
  return scale > 0 ? scale : 1.0f;
}

// Works on a copy, so the box, scale and opaque colour of one layout never enter _settings. A
// scale of 1.33349 becomes 1.333.
void Label::Prepare(float pixelsPerUnit) {
  Text::TextLayoutSettings s = _settings;
  s.color = ToRgba8(GetColor().WithAlpha(1));
  if (const RectTransform* rt = GetRectTransform()) {
    Rect r = rt->GetRect();
    s.boxWidth = r.width;
    s.boxHeight = r.height;
  }
  // Round the scale a little so sub-pixel jitter does not redo the layout.
  s.pixelsPerUnit = std::round(pixelsPerUnit * 1000.0f) / 1000.0f;
  _block.SetSettings(s);
  _block.Update();
}

void Label::ForceMeshUpdate() {
  Prepare(DefaultPixelsPerUnit());
}

float Label::UsedFontSize() {
  ForceMeshUpdate();
  return _block.Layout().fontSize;
}

int Label::CharacterCount() {
  ForceMeshUpdate();
  return _block.CharacterCount();
}

bool Label::IsCharacterVisible(int index) {
  ForceMeshUpdate();
  return _block.IsCharacterVisible(index);
}

Color Label::CharacterColor(int index) {
  ForceMeshUpdate();
  Render::Rgba8 c = _block.CharacterColor(index);
  return Color::FromBytes(c.r, c.g, c.b, c.a);
}

// The layout comes first, so that the index refers to the characters of the current text.
void Label::SetCharacterColor(int index, Color color) {
  ForceMeshUpdate();
  _block.SetCharacterColor(index, ToRgba8(color));
  SetDirty();
}

// The const_cast lets a const query bring the cached layout up to date. A width of 0 measures
// without wrapping.
float Label::PreferredWidth() const {
  auto* self = const_cast<Label*>(this);
  self->ForceMeshUpdate();
  return self->_block.Measure(0).first;
}

float Label::PreferredHeight() const {
  auto* self = const_cast<Label*>(this);
  self->ForceMeshUpdate();
  float width = 0;
  if (const RectTransform* rt = GetRectTransform()) { width = rt->GetRect().width; }
  return self->_block.Measure(_settings.wrap ? width : 0).second;
}

// Wraps at the width passed in, not at the rectangle's; the width is ignored when wrapping is off.
Vector2 Label::GetPreferredValues(float width, float height) {
  (void)height;
  ForceMeshUpdate();
  auto [w, h] = _block.Measure(_settings.wrap ? width : 0);
  return Vector2{w, h};
}

int Label::FindIntersectingLink(Vector2 screenPoint) {
  ForceMeshUpdate();
  std::optional<Vector2> local = ScreenToLocal(screenPoint);
  const RectTransform* rt = GetRectTransform();
  if (!local || rt == nullptr) { return -1; }
  Rect r = rt->GetRect();
  // Read after the layout, as it must be the rounded scale the boxes were made with. With XMin
  // -50, YMax 20 and scale 2, the local point (-40, 15) becomes (20, 10).
  float ppu = _block.Settings().pixelsPerUnit;
  // Box pixels: from the rectangle's top-left corner, y down.
  float x = (local->x - r.XMin()) * ppu;
  float y = (r.YMax() - local->y) * ppu;
  return _block.FindLink(x, y);
}

// Does not lay out first, so the index must come from the layout the block holds now.
std::string Label::LinkId(int index) {
  return _block.LinkId(index);
}

void Label::Draw(DrawContext& ctx) {
  RectTransform* rt = GetRectTransform();
  if (rt == nullptr || ctx.alpha <= 0) { return; }
  Rect local = rt->GetRect();
  std::array<Vector2, 4> corners = ctx.ToTarget(rt->GetWorldCorners());
  // Edge lengths, not coordinate differences, so a rotated label keeps its true size. Corners 1 to
  // 2 span the width, 0 to 1 the height.
  float widthPx = std::hypot(corners[2].x - corners[1].x, corners[2].y - corners[1].y);
  float heightPx = std::hypot(corners[0].x - corners[1].x, corners[0].y - corners[1].y);
  // A rectangle 200 units wide drawn over 300 pixels gives 1.5. A zero width falls back to the
  // height, then to the default scale.
  float ppu =
      local.width > 0 ? widthPx / local.width : (local.height > 0 ? heightPx / local.height : DefaultPixelsPerUnit());
  // Written as a negation so that NaN is turned away too.
  if (!(ppu > 0)) { return; }
  _lastPpu = ppu;
  Prepare(ppu);
  const Text::TextLayoutResult& layout = _block.Layout();
  // Comes after the layout, so a label whose own alpha is 0 has still recorded its scale for later
  // queries.
  float alpha = ctx.alpha * GetColor().a * TransitionTint().a;
  if (alpha <= 0) { return; }
  Render::RectF box;
  if (DrawContext::AxisAligned(corners, box)) {
    Text::TextPainter::Draw(*ctx.renderer, layout, box.x, box.y, alpha);
    return;
  }
  // Rotated or mirrored: paint the text once into its own surface and map that.
  if (_rasterVersion != _block.Version() || _rasterAlpha != alpha) {
    _raster = Text::TextPainter::Rasterize(layout, alpha, _rasterX, _rasterY);
    _rasterVersion = _block.Version();
    _rasterAlpha = alpha;
  }
  if (_raster.Empty() || !(widthPx > 0) || !(heightPx > 0)) { return; }
  Render::Affine box01 = DrawContext::UnitToCorners(corners);
  // The raster covers [rasterX, rasterX + w] × [rasterY, rasterY + h] of the box's pixels.
  float u0 = _rasterX / widthPx, v0 = _rasterY / heightPx;
  float du = static_cast<float>(_raster.Width()) / widthPx, dv = static_cast<float>(_raster.Height()) / heightPx;
  Render::Affine m;
  m.a = box01.a * du;
  m.b = box01.b * du;
  m.c = box01.c * dv;
  m.d = box01.d * dv;
  m.e = box01.X(u0, v0);
  m.f = box01.Y(u0, v0);
  ctx.renderer->DrawImageTransformed(_raster, Render::RectI{0, 0, _raster.Width(), _raster.Height()}, m,
                                     Render::Rgba8{});
}

// The group compares text widths with rectangle widths, so a resized member can change the size
// all of them share.
void Label::OnRectTransformDimensionsChange() {
  SetDirty();
  if (_sizeGroup) { _sizeGroup->Fit(); }
}

std::optional<std::string> Label::DumpText() const {
  // With markup off, anything that looks like a tag is part of the visible text and must stay.
  if (!_block.RichTextEnabled()) { return _block.GetText(); }
  return Text::RichText::StripTags(_block.GetText());
}

}  // namespace Engine::UI
