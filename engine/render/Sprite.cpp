/*
 * Builds sprites that always hold a texture and whose region is clipped to it.
 */
#include "engine/render/Sprite.h"

#include <utility>

namespace Engine::Render {

Sprite::Sprite(std::string name, std::shared_ptr<const Surface> texture, RectI rect, SpriteBorder border, float pivotX,
               float pivotY, float pixelsPerUnit)
    : _name(std::move(name)),
      _texture(std::move(texture)),
      _rect(rect),
      _border(border),
      _pivotX(pivotX),
      _pivotY(pivotY),
      _pixelsPerUnit(pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f) {
  // Texture() dereferences this pointer without a check, so a null one becomes an empty surface.
  if (!_texture) { _texture = std::make_shared<Surface>(); }
  // On a 100 pixel wide texture, x 90 with width 20 becomes width 10; border and pivot stay as
  // given.
  _rect = _rect.Intersect(RectI{0, 0, _texture->Width(), _texture->Height()});
}

std::shared_ptr<Sprite> Sprite::FromSurface(std::string name, Surface surface, float pixelsPerUnit) {
  // The size is read first because the next line moves the surface away.
  RectI rect{0, 0, surface.Width(), surface.Height()};
  auto texture = std::make_shared<const Surface>(std::move(surface));
  return std::make_shared<Sprite>(std::move(name), texture, rect, SpriteBorder{}, 0.5f, 0.5f, pixelsPerUnit);
}

}  // namespace Engine::Render
