/*
 * Projects a text box to the target, derives the layout scale from its drawn size and paints the
 * text directly or through a cached raster. The setters mostly store values and ask for a redraw;
 * Prepare hands them to the text block, so it must run before the layout, version or characters
 * are read. The label's alpha stays out of the layout and is applied while painting.
 */
#include "engine/text/WorldLabel.h"

#include "engine/camera/Camera.h"
#include "engine/render/WorldCorners.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/text/TextPainter.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Clamps first, so colours outside 0 to 1 saturate; 0.5 becomes 128.
uint8_t Channel(float v) {
  return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

// The raster and its version are left at their defaults, so the copy paints its own raster the
// first time it is drawn turned.
WorldLabel::WorldLabel(const WorldLabel& other)
    : Component(other),
      Render::WorldDrawable(other),
      IAlphaTweenTarget(other),
      IColorTweenTarget(other),
      _settings(other._settings),
      _block(other._block),
      _color(other._color),
      _box(other._box),
      _pivot(other._pivot),
      _unitsPerPoint(other._unitsPerPoint) {}

// The block's return value decides whether a redraw is needed.
void WorldLabel::SetText(std::string_view text) {
  if (_block.SetText(text)) { Application::RequestRedraw(); }
}

void WorldLabel::SetColor(Color color) {
  if (!(color == _color)) {
    _color = color;
    Application::RequestRedraw();
  }
}

// Box size, colour and pixel scale in these settings have no effect, as Prepare overwrites them.
void WorldLabel::SetSettings(const Text::TextLayoutSettings& settings) {
  _settings = settings;
  Application::RequestRedraw();
}

void WorldLabel::SetFont(std::string family) {
  _settings.font = std::move(family);
  Application::RequestRedraw();
}

void WorldLabel::SetFontSize(float points) {
  _settings.fontSize = points;
  Application::RequestRedraw();
}

void WorldLabel::SetAlignment(Text::HorizontalAlignment h, Text::VerticalAlignment v) {
  _settings.horizontal = h;
  _settings.vertical = v;
  Application::RequestRedraw();
}

void WorldLabel::SetBoxSize(Vector2 points) {
  _box = points;
  Application::RequestRedraw();
}

void WorldLabel::SetUnitsPerPoint(float units) {
  // Zero, negative and NaN ratios are ignored and the previous one stays.
  if (units > 0) {
    _unitsPerPoint = units;
    Application::RequestRedraw();
  }
}

void WorldLabel::SetPivot(Vector2 pivot) {
  _pivot = pivot;
  Application::RequestRedraw();
}

void WorldLabel::Prepare(float pixelsPerPoint) {
  Text::TextLayoutSettings s = _settings;
  s.boxWidth = _box.x;
  s.boxHeight = _box.y;
  // Alpha is fixed at 255 here because DrawWorld applies the label's alpha; a fade therefore
  // leaves the layout settings unchanged.
  s.color = Render::Rgba8{Channel(_color.r), Channel(_color.g), Channel(_color.b), 255};
  // Rounding to three decimals hides float jitter from the projection: 42.12341 and 42.12344 both
  // give 42.123.
  s.pixelsPerUnit = std::round(pixelsPerPoint * 1000.0f) / 1000.0f;
  _block.SetSettings(s);
  _block.Update();
}

// Lays out at the scale of the last Prepare, or at 10 pixels per point if there is none yet, so it
// can be asked before the first draw.
int WorldLabel::CharacterCount() {
  Prepare(_block.Settings().pixelsPerUnit > 0 ? _block.Settings().pixelsPerUnit : 10.0f);
  return _block.CharacterCount();
}

bool WorldLabel::IsCharacterVisible(int index) {
  // Called for its side effect: the layout must be current before an index is looked up.
  CharacterCount();
  return _block.IsCharacterVisible(index);
}

void WorldLabel::SetCharacterColor(int index, Color color) {
  CharacterCount();
  _block.SetCharacterColor(index,
                           Render::Rgba8{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)});
  Application::RequestRedraw();
}

// Corners run from the low x, low y one along y, then x, then back; DrawWorld relies on this
// order. With the default box, pivot and ratio they span -0.15 to 0.15 in x and -0.05 to 0.05 in y
// before the transform.
std::array<Vector3, 4> WorldLabel::WorldCorners() const {
  float w = _box.x * _unitsPerPoint, h = _box.y * _unitsPerPoint;
  float x0 = -_pivot.x * w, y0 = -_pivot.y * h;
  std::array<Vector3, 4> c = {Vector3{x0, y0, 0}, Vector3{x0, y0 + h, 0}, Vector3{x0 + w, y0 + h, 0},
                              Vector3{x0 + w, y0, 0}};
  Transform* t = GetTransform();
  for (Vector3& p : c) { p = t->TransformPoint(p); }
  return c;
}

float WorldLabel::DrawDistance(const Camera& camera) const {
  return camera.WorldToScreenPoint(GetTransform()->Position()).z;
}

bool WorldLabel::ShouldDraw() const {
  return IsActiveAndEnabled() && _color.a > 0 && !_block.GetText().empty();
}

void WorldLabel::DrawWorld(Render::SoftwareRenderer& renderer, const Camera& camera, int targetHeight) {
  std::array<Vector2, 4> corners = Render::WorldCorners::ToTarget(camera, WorldCorners(), targetHeight);
  float widthPx = std::hypot(corners[2].x - corners[1].x, corners[2].y - corners[1].y);
  float heightPx = std::hypot(corners[0].x - corners[1].x, corners[0].y - corners[1].y);
  // The negated comparisons also reject NaN from a degenerate projection.
  if (!(_box.x > 0) || !(widthPx > 0.5f) || !(heightPx > 0.5f)) { return; }
  // Lay out at the unflipped scale; a flip narrows the box only while it turns.
  float ppp = std::max(widthPx / _box.x, heightPx / std::max(1e-6f, _box.y));
  Transform* t = GetTransform();
  Vector3 scale = t->LossyScale();
  // Unless a scale axis is near zero, height alone sets the scale: a 3 × 4.5 box drawn 180 pixels
  // high gives 40 pixels per point, even when a turn has narrowed it to 30 pixels.
  if (std::abs(scale.x) > 1e-6f && std::abs(scale.y) > 1e-6f) { ppp = heightPx / std::max(1e-6f, _box.y); }
  Prepare(ppp);
  const Text::TextLayoutResult& layout = _block.Layout();
  Render::RectF box;
  // An upright box whose drawn width is within a pixel of the layout width needs no mapping; a
  // narrowed one fails this test and takes the raster path.
  if (Render::WorldCorners::AxisAligned(corners, box) && std::abs(box.w - _box.x * ppp) < 1.0f) {
    Text::TextPainter::Draw(renderer, layout, box.x, box.y, _color.a);
    return;
  }
  // Painted at full alpha and reused until the block's version changes; the fade goes into the
  // tint below, so it needs no repaint.
  if (_rasterVersion != _block.Version()) {
    _raster = Text::TextPainter::Rasterize(layout, 1.0f, _rasterX, _rasterY);
    _rasterVersion = _block.Version();
  }
  if (_raster.Empty()) { return; }
  float layoutW = _box.x * ppp, layoutH = _box.y * ppp;
  Render::Affine unit = Render::WorldCorners::UnitToCorners(corners);
  // The raster covers the ink, not the box, so its position and size become fractions of the box.
  // With a 120 pixel layout, a raster at -1 that is 60 wide starts at -1/120 and spans half the
  // box.
  float u0 = _rasterX / layoutW, v0 = _rasterY / layoutH;
  float du = static_cast<float>(_raster.Width()) / layoutW, dv = static_cast<float>(_raster.Height()) / layoutH;
  Render::Affine m{unit.a * du, unit.b * du, unit.c * dv, unit.d * dv, unit.X(u0, v0), unit.Y(u0, v0)};
  renderer.DrawImageTransformed(_raster, Render::RectI{0, 0, _raster.Width(), _raster.Height()}, m,
                                Render::Rgba8{255, 255, 255, Channel(_color.a)});
}

void WorldLabel::OnEnable() {
  JoinWorld();
}

void WorldLabel::OnDisable() {
  LeaveWorld();
}

void WorldLabel::OnDestroy() {
  LeaveWorld();
}

std::optional<std::string> WorldLabel::DumpText() const {
  return Text::RichText::StripTags(_block.GetText());
}

}  // namespace Engine
