#pragma once

// A cut-out of the tutorial overlay (and the overlay's single background mask): an image shaped by
// a sprite, sized to its target times a scale and shifted by an offset. Its image stays hidden until
// the first fit has placed it, so a new cut-out never flashes at the overlay's origin.

#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "shell/tutorials/TutorialCanvasItem.h"

#include <optional>

class TutorialMask : public TutorialCanvasItem {
 public:
  TutorialMask() = default;
  TutorialMask(const TutorialMask& other) = default;
  void DescribeReferences(Engine::References& refs) override;

  void Init(Engine::RectTransform* rect, Engine::Render::SpritePtr sprite, Engine::UI::Image::Type type,
            std::optional<Engine::Vector2> scale = std::nullopt, std::optional<Engine::Vector2> offset = std::nullopt);
  void FitTo(Engine::RectTransform& target) override;

  Engine::Vector2 Scale() const { return _scale; }
  Engine::Vector2 Offset() const { return _offset; }

  // Scene data.
  Engine::UI::Image* _image = nullptr;

 private:
  Engine::Vector2 _scale{1, 1};
  Engine::Vector2 _offset{0, 0};
};
