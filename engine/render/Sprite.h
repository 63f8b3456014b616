#pragma once

// A named region of a texture, with the nine-slice borders, pivot and pixels-per-unit that
// images and world sprite renderers need to size and place it.

#include "engine/render/Geometry.h"
#include "engine/render/Surface.h"

#include <memory>
#include <string>

namespace Engine::Render {

// Left, bottom, right, top insets in texture pixels (the order sliced images read them in).
struct SpriteBorder {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;

  friend bool operator==(const SpriteBorder&, const SpriteBorder&) = default;
  bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

class Sprite {
 public:
  Sprite(std::string name, std::shared_ptr<const Surface> texture, RectI rect, SpriteBorder border = {},
         float pivotX = 0.5f, float pivotY = 0.5f, float pixelsPerUnit = 100.0f);

  // A sprite covering the whole texture.
  static std::shared_ptr<Sprite> FromSurface(std::string name, Surface surface, float pixelsPerUnit = 100.0f);

  const std::string& Name() const { return _name; }
  const Surface& Texture() const { return *_texture; }
  const std::shared_ptr<const Surface>& TexturePtr() const { return _texture; }
  // Region in texture pixels, top-left origin.
  const RectI& Rect() const { return _rect; }
  const SpriteBorder& Border() const { return _border; }
  float PivotX() const { return _pivotX; }
  float PivotY() const { return _pivotY; }
  float PixelsPerUnit() const { return _pixelsPerUnit; }
  float Width() const { return static_cast<float>(_rect.w); }
  float Height() const { return static_cast<float>(_rect.h); }

 private:
  std::string _name;
  std::shared_ptr<const Surface> _texture;
  RectI _rect;
  SpriteBorder _border;
  float _pivotX;
  float _pivotY;
  float _pixelsPerUnit;
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace Engine::Render
