#pragma once

// The base of everything drawn on a canvas (images, labels, the cut-out overlay). A graphic draws
// its rectangle in its canvas, in hierarchy order, and is a pointer target while it is a raycast
// target: it is hit inside its rectangle, inside every mask above it, where its raycast filters
// agree and while the groups above it block raycasts.

#include "engine/effects/Material.h"
#include "engine/input/IPointerTarget.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Pixel.h"
#include "engine/runtime/Component.h"
#include "engine/tween/IAlphaTweenTarget.h"
#include "engine/tween/IColorTweenTarget.h"
#include "engine/ui/DrawContext.h"

#include <optional>

namespace Engine {
class InputSystem;
class RectTransform;
}  // namespace Engine

namespace Engine::UI {

class Canvas;

// A component on a graphic's object that can refuse hits at some points (the tutorial overlay's
// touch filter lets touches through its holes).
class ICanvasRaycastFilter {
 public:
  virtual ~ICanvasRaycastFilter() = default;
  virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Canvas* canvas) const = 0;
};

class Graphic : public Component, public IPointerTarget, public IAlphaTweenTarget, public IColorTweenTarget {
 public:
  Graphic() = default;
  Graphic(const Graphic& other);
  ~Graphic() override;

  Color GetColor() const { return _color; }
  virtual void SetColor(Color color);
  float Alpha() const { return _color.a; }
  void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }
  bool RaycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool value);
  const MaterialPtr& GetMaterial() const { return _material; }
  void SetMaterial(MaterialPtr material);

  // A second colour multiplied in when drawn (the control state tint), apart from the colour the
  // scene and the game set.
  Color TransitionTint() const { return _tint; }
  void SetTransitionTint(Color tint);

  RectTransform* GetRectTransform() const;
  // The canvas this graphic draws in (the nearest enabled one above it).
  Canvas* GetCanvas() const;

  // Drawing (called by the canvas walk).
  virtual void Draw(DrawContext& ctx) = 0;
  // Marks the graphic as changed so the next frame is drawn.
  void SetDirty();

  float TweenAlpha() const override { return _color.a; }
  void SetTweenAlpha(float alpha) override { SetAlpha(alpha); }
  Color TweenColor() const override { return _color; }
  void SetTweenColor(Color color) override { SetColor(color); }

  // IPointerTarget.
  bool HitTest(Vector2 screenPoint) const override;
  PointerSortKey SortKey(Vector2 screenPoint) const override;
  GameObject* EventObject() const override;

  // The point inside the rectangle (this graphic's local space) under a screen point.
  std::optional<Vector2> ScreenToLocal(Vector2 screenPoint) const;
  // The same, on a canvas the caller has already looked up.
  std::optional<Vector2> ScreenToLocal(Vector2 screenPoint, const Canvas* canvas) const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  std::optional<Rect> ScreenRect() const override;

 protected:
  // Colour on the target: the graphic's colour faded by the groups.
  Render::Rgba8 DrawColor(const DrawContext& ctx, Color tint = Color::White()) const;
  virtual bool HitTestLocal(Vector2 /*localPoint*/) const { return true; }

 private:
  void Register();
  void Unregister();

  Color _color = Color::White();
  bool _raycastTarget = true;
  MaterialPtr _material;
  Color _tint = Color::White();
  // The input system registered with (the Application current at the time).
  InputSystem* _input = nullptr;
};

}  // namespace Engine::UI
