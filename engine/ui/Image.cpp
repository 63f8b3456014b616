/*
 * Draws a sprite or a flat colour into the rectangle and reports the sprite's size to the layout.
 * Setters store state and mark the graphic dirty; Draw then reads that state, works out the target
 * corners, picks a renderer call by shape and type, and may add a moving light band on top.
 * PixelsPerUnit is the shared scale behind the native size, the preferred sizes and the sliced
 * borders, so a change to it affects all three.
 */
#include "engine/ui/Image.h"

#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {

void Image::SetSprite(Render::SpritePtr sprite) {
  // Setting the same sprite again is free: nothing is marked dirty.
  if (sprite != _sprite) {
    _sprite = std::move(sprite);
    SetDirty();
  }
}

void Image::SetType(Type type) {
  _type = type;
  SetDirty();
}

void Image::SetFillMethod(FillMethod method) {
  _fillMethod = method;
  SetDirty();
}

void Image::SetFillOrigin(int origin) {
  _fillOrigin = origin;
  SetDirty();
}

void Image::SetFillAmount(float amount) {
  // Clamping comes before the comparison, so repeated values above 1 on a full image cause no
  // redraw.
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (amount != _fillAmount) {
    _fillAmount = amount;
    SetDirty();
  }
}

void Image::SetFillClockwise(bool value) {
  _fillClockwise = value;
  SetDirty();
}

void Image::SetFillCenter(bool value) {
  _fillCenter = value;
  SetDirty();
}

void Image::SetPreserveAspect(bool value) {
  _preserveAspect = value;
  SetDirty();
}

void Image::SetPixelsPerUnitMultiplier(float value) {
  // The multiplier is a divisor in Draw, so it is kept above zero.
  _pixelsPerUnitMultiplier = std::max(0.01f, value);
  SetDirty();
}

// Falls back to 100 for a missing sprite or canvas. A sprite at 200 on a canvas at 100 gives 2, so
// 400 sprite pixels span 200 canvas units.
float Image::PixelsPerUnit() const {
  float spritePpu = _sprite ? _sprite->PixelsPerUnit() : 100.0f;
  Canvas* canvas = GetCanvas();
  float reference = canvas != nullptr ? canvas->ReferencePixelsPerUnit() : 100.0f;
  return spritePpu / reference;
}

void Image::SetCutsHole(bool value) {
  _cutsHole = value;
  SetDirty();
}

void Image::SetNativeSize() {
  RectTransform* rt = GetRectTransform();
  if (rt == nullptr || !_sprite) { return; }
  float ppu = PixelsPerUnit();
  // The anchors are brought together first, so that the size delta is the full size and not an
  // addition to a stretched parent span.
  rt->SetAnchorMax(rt->AnchorMin());
  rt->SetSizeDelta(Vector2{_sprite->Width() / ppu, _sprite->Height() / ppu});
}

// Without a sprite, -1 tells the layout that the image has no opinion.
float Image::PreferredWidth() const {
  return _sprite ? _sprite->Width() / PixelsPerUnit() : -1.0f;
}

float Image::PreferredHeight() const {
  return _sprite ? _sprite->Height() / PixelsPerUnit() : -1.0f;
}

void Image::Draw(DrawContext& ctx) {
  RectTransform* rt = GetRectTransform();
  if (rt == nullptr) { return; }
  Render::Rgba8 color = DrawColor(ctx);
  if (color.a == 0 || _cutsHole) { return; }
  Rect local = rt->GetRect();
  // Written as a negated comparison so that NaN sizes are rejected along with zero and negative
  // ones.
  if (!(local.width > 0) || !(local.height > 0)) { return; }
  std::array<Vector3, 4> world = rt->GetWorldCorners();
  // Fits the largest box of the sprite's proportions into the rectangle and places the spare space
  // by the pivot. A square sprite in a 200 by 100 rectangle becomes 100 by 100, and a pivot x of
  // 0.5 moves it 50 to the right. The corners run bottom left, top left, top right, bottom right.
  if (_preserveAspect && _sprite && (_type == Type::Simple || _type == Type::Filled) && _sprite->Height() > 0) {
    float aspect = _sprite->Width() / _sprite->Height();
    float w = local.width, h = local.height;
    if (w / h > aspect) {
      w = h * aspect;
    } else {
      h = w / aspect;
    }
    Vector2 pivot = rt->Pivot();
    float x = local.x + (local.width - w) * pivot.x;
    float y = local.y + (local.height - h) * pivot.y;
    std::array<Vector3, 4> c = {Vector3{x, y, 0}, Vector3{x, y + h, 0}, Vector3{x + w, y + h, 0}, Vector3{x + w, y, 0}};
    for (Vector3& p : c) { p = rt->TransformPoint(p); }
    world = c;
  }
  std::array<Vector2, 4> corners = ctx.ToTarget(world);
  Render::SoftwareRenderer& r = *ctx.renderer;
  Render::RectF dst;
  bool aligned = DrawContext::AxisAligned(corners, dst);
  if (!_sprite) {
    if (aligned) {
      r.FillRect(dst, color);
    } else {
      // One white pixel, kept between calls, is stretched over the corners and tinted to make a
      // rotated flat rectangle.
      static const Render::Surface white(1, 1, 0xFFFFFFFFu);
      r.DrawImageTransformed(white, Render::RectI{0, 0, 1, 1}, DrawContext::UnitToCorners(corners), color);
    }
    return;
  }
  const Render::Surface& tex = _sprite->Texture();
  const Render::RectI& src = _sprite->Rect();
  if (!aligned) {
    r.DrawImageTransformed(tex, src, DrawContext::UnitToCorners(corners), color);
    return;
  }
  switch (_type) {
    case Type::Sliced:
    case Type::Tiled: {
      // Target pixels per canvas unit, times canvas units per sprite pixel.
      float pxPerUnit = dst.w / local.width;
      // Aspect fitting skips these types, so dst and local describe the same box here. A 200 unit
      // box drawn 400 pixels wide gives 2 pixels per unit; with PixelsPerUnit 2 and multiplier 1
      // the border scale is 1, and multiplier 2 halves the borders.
      float borderScale = pxPerUnit / (PixelsPerUnit() * _pixelsPerUnitMultiplier);
      r.DrawSliced(tex, src, _sprite->Border(), dst, borderScale, color, _fillCenter);
      break;
    }
    case Type::Filled:
      if (_fillMethod == FillMethod::Radial360) {
        r.DrawFilledRadial(tex, src, dst, _fillAmount, _fillClockwise, color);
      } else if (_fillMethod == FillMethod::Horizontal) {
        // An origin of 1 selects the right or top edge; any other value falls back to left or
        // bottom.
        r.DrawFilledLinear(tex, src, dst, _fillAmount,
                           _fillOrigin == 1 ? Render::FillOrigin::Right : Render::FillOrigin::Left, color);
      } else {
        r.DrawFilledLinear(tex, src, dst, _fillAmount,
                           _fillOrigin == 1 ? Render::FillOrigin::Top : Render::FillOrigin::Bottom, color);
      }
      break;
    case Type::Simple:
      r.DrawImage(tex, src, dst, color);
      break;
  }
  if (const MaterialPtr& m = GetMaterial(); m && m->Shader() == Material::HighlightSweepShader) {
    float progress = m->SweepProgress(Time::GameTime());
    // A negative progress means that no band is visible at this moment. The redraw request below
    // stays outside this test, so frames keep coming until the band appears.
    if (progress >= 0) {
      Color light = m->GetColor("_Color", Color{1, 1, 1, 0.6f});
      // Converts a 0 to 1 channel to a byte with rounding: 0.6 becomes 153. The alpha is
      // multiplied by the context's alpha first, so the band fades with its surroundings.
      auto ch = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
      r.DrawLightBand(tex, src, dst, progress, m->GetFloat("_Width", 0.25f),
                      Render::Rgba8{ch(light.r), ch(light.g), ch(light.b), ch(light.a * ctx.alpha)});
    }
    // The band moves with time, so the next frame must be drawn as well.
    Application::RequestRedraw();
  }
}

}  // namespace Engine::UI
