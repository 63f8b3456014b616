/*
 * Animates one prize picture with a single tween sequence: the picture's group fades in first,
 * then the sunburst behind it gains its colour while it turns. Show builds that sequence anew, and
 * Hide and OnDisable kill it, so nothing goes on animating a picture that has been put away.
 */
#include "ads/offers/WinOfferPrizeItem.h"

#include "engine/runtime/GameObject.h"
#include "engine/runtime/References.h"
#include "engine/runtime/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

// Leaves out _sequence, so a copy starts idle and does not share the original's animation.
WinOfferPrizeItem::WinOfferPrizeItem(const WinOfferPrizeItem& other)
    : Engine::Component(other),
      itemImage(other.itemImage),
      sunburstImage(other.sunburstImage),
      canvasGroup(other.canvasGroup),
      fadeInDuration(other.fadeInDuration),
      sunburstTargetColor(other.sunburstTargetColor),
      sunburstTurnDuration(other.sunburstTurnDuration),
      sunburstFadeInDuration(other.sunburstFadeInDuration),
      sunburstInitialRotation(other.sunburstInitialRotation) {}

void WinOfferPrizeItem::DescribeReferences(Engine::References& refs) {
  refs.Required("itemImage", itemImage);
  refs.Required("sunburstImage", sunburstImage);
  refs.Required("canvasGroup", canvasGroup);
}

void WinOfferPrizeItem::Show(const Engine::Render::SpritePtr& sprite) {
  if (!sprite) { return; }
  GetGameObject()->SetActive(true);
  if (itemImage) { itemImage->SetSprite(sprite); }
  if (canvasGroup) { canvasGroup->SetAlpha(0.0f); }
  _sequence.Kill();
  _sequence = Engine::Tweens::NewSequence();
  if (canvasGroup) { _sequence.Append(Engine::Tweens::Fade(*canvasGroup, 1.0f, fadeInDuration)); }
  if (sunburstImage) {
    sunburstImage->SetColor(sunburstTargetColor.WithAlpha(0.0f));
    Engine::Transform* sunburst = sunburstImage->GetGameObject()->GetTransform();
    sunburst->SetLocalEulerAngles(sunburstInitialRotation);
    _sequence.Append(Engine::Tweens::ColorTo(*sunburstImage, sunburstTargetColor, sunburstFadeInDuration));
    // The end angle is the start angle plus a full turn, e.g. 15 to 375 degrees. FastBeyond360
    // keeps it from being reduced to no turn at all, and linear easing lets one loop run into the
    // next without a visible stop.
    const Engine::Vector3 turned{sunburstInitialRotation.x, sunburstInitialRotation.y,
                                 sunburstInitialRotation.z + 360.0f};
    _sequence.Join(
        Engine::Tweens::LocalRotate(*sunburst, turned, sunburstTurnDuration, Engine::RotateMode::FastBeyond360)
            .SetEase(Engine::Ease::Linear)
            .SetLoops(999));
  }
  _sequence.SetLink(this);
}

void WinOfferPrizeItem::Hide() {
  GetGameObject()->SetActive(false);
  _sequence.Kill();
}

void WinOfferPrizeItem::OnDisable() {
  _sequence.Kill();
}
