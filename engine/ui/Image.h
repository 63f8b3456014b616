#pragma once

// A sprite (or a plain colour when there is none) drawn over the rectangle: simple (stretched, or
// fitted when preserving the aspect), sliced (nine-slice by the sprite's borders; corners keep
// their size, measured against the canvas's reference pixels per unit and the multiplier) or
// filled (horizontal, vertical or radial 360 by the fill amount). Hit anywhere in the rectangle
// while it is a raycast target.

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

namespace Engine::UI {

class Image : public Graphic, public ILayoutElement {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // Horizontal: Left 0, Right 1. Vertical: Bottom 0, Top 1. Radial: the start is always the top.
  enum class OriginHorizontal { Left = 0, Right = 1 };
  enum class OriginVertical { Bottom = 0, Top = 1 };

  Image() = default;
  Image(const Image& other) = default;

  const Render::SpritePtr& GetSprite() const { return _sprite; }
  void SetSprite(Render::SpritePtr sprite);
  Type GetType() const { return _type; }
  void SetType(Type type);
  FillMethod GetFillMethod() const { return _fillMethod; }
  void SetFillMethod(FillMethod method);
  int FillOrigin() const { return _fillOrigin; }
  void SetFillOrigin(int origin);
  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount);
  bool FillClockwise() const { return _fillClockwise; }
  void SetFillClockwise(bool value);
  bool FillCenter() const { return _fillCenter; }
  void SetFillCenter(bool value);
  bool PreserveAspect() const { return _preserveAspect; }
  void SetPreserveAspect(bool value);
  float PixelsPerUnitMultiplier() const { return _pixelsPerUnitMultiplier; }
  void SetPixelsPerUnitMultiplier(float value);
  // A hole image punches its shape out of the cut-out overlay of its canvas instead of drawing.
  bool CutsHole() const { return _cutsHole; }
  void SetCutsHole(bool value);
  // Sizes the rectangle to the sprite's pixels at the canvas's reference pixels per unit.
  void SetNativeSize();
  // Pixels per canvas unit of the sprite (sprite pixels per unit ÷ reference pixels per unit).
  float PixelsPerUnit() const;

  // The sprite's size in canvas units (nothing without a sprite).
  float PreferredWidth() const override;
  float PreferredHeight() const override;

  void Draw(DrawContext& ctx) override;

 protected:
  // A hole lets the pointer through to what lies beneath it.
  bool HitTestLocal(Vector2) const override { return !_cutsHole; }

 private:
  Render::SpritePtr _sprite;
  Type _type = Type::Simple;
  FillMethod _fillMethod = FillMethod::Radial360;
  int _fillOrigin = 0;
  float _fillAmount = 1.0f;
  bool _fillClockwise = true;
  bool _fillCenter = true;
  bool _preserveAspect = false;
  float _pixelsPerUnitMultiplier = 1.0f;
  bool _cutsHole = false;
};

}  // namespace Engine::UI
