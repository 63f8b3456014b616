#pragma once

// A sprite drawn in the world (cards, the hint frame, the stock): centred on its pivot in the
// object's x/y plane, tinted by its colour, on a sorting layer ("Default", "Card") at an order.
// Its size is the sprite's pixels ÷ pixels per unit unless set: Simple stretches the sprite over the
// size, Sliced keeps the borders (nine-slice). Flips mirror it about its pivot.

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldDrawable.h"
#include "engine/runtime/Component.h"
#include "engine/tween/IAlphaTweenTarget.h"
#include "engine/tween/IColorTweenTarget.h"

#include <array>
#include <optional>

namespace Engine {

class SpriteRenderer : public Component,
                       public Render::WorldDrawable,
                       public IAlphaTweenTarget,
                       public IColorTweenTarget {
 public:
  enum class DrawMode { Simple, Sliced };

  SpriteRenderer() = default;
  SpriteRenderer(const SpriteRenderer& other);
  ~SpriteRenderer() override = default;

  const Render::SpritePtr& GetSprite() const { return _sprite; }
  void SetSprite(Render::SpritePtr sprite);
  Color GetColor() const { return _color; }
  void SetColor(Color color);
  DrawMode GetDrawMode() const { return _drawMode; }
  void SetDrawMode(DrawMode mode);
  // World units; the sprite's own size until set.
  Vector2 Size() const;
  void SetSize(Vector2 size);
  bool FlipX() const { return _flipX; }
  void SetFlipX(bool flip);
  bool FlipY() const { return _flipY; }
  void SetFlipY(bool flip);

  // Corners in world space: bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> WorldCorners() const;

  float TweenAlpha() const override { return _color.a; }
  void SetTweenAlpha(float alpha) override { SetColor(_color.WithAlpha(alpha)); }
  Color TweenColor() const override { return _color; }
  void SetTweenColor(Color color) override { SetColor(color); }

  float DrawDistance(const Camera& camera) const override;
  bool ShouldDraw() const override;
  void DrawWorld(Render::SoftwareRenderer& renderer, const Camera& camera, int targetHeight) override;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  std::optional<Rect> ScreenRect() const override;

 private:
  Render::SpritePtr _sprite;
  Color _color = Color::White();
  DrawMode _drawMode = DrawMode::Simple;
  std::optional<Vector2> _size;
  bool _flipX = false;
  bool _flipY = false;
};

}  // namespace Engine
