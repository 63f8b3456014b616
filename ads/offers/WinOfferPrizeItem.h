#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"
#include "engine/tween/Sequence.h"

namespace Engine::UI {
class Image;
class CanvasGroup;
}  // namespace Engine::UI

// The picture of a prize (a deck box or a background preview) that fades in over a slowly turning
// sunburst. Without a sprite it stays as it was, normally hidden.
class WinOfferPrizeItem : public Engine::Component {
 public:
  WinOfferPrizeItem() = default;
  WinOfferPrizeItem(const WinOfferPrizeItem& other);

  // Scene data.
  Engine::Handle<Engine::UI::Image> itemImage;
  Engine::Handle<Engine::UI::Image> sunburstImage;
  Engine::Handle<Engine::UI::CanvasGroup> canvasGroup;
  float fadeInDuration = 0.3f;
  Engine::Color sunburstTargetColor = Engine::Color::White();

  void Show(const Engine::Render::SpritePtr& sprite);
  void Hide();
  void DescribeReferences(Engine::References& refs) override;
  void OnDisable() override;

 private:
  Engine::Sequence _sequence;
  float sunburstTurnDuration = 8.0f;
  float sunburstFadeInDuration = 0.3f;
  Engine::Vector3 sunburstInitialRotation{0, 0, 0};
};
