#pragma once

#include "ads/offers/ExclusiveOfferData.h"
#include "core/board/BusListeners.h"
#include "engine/math/Vector2.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"

namespace Engine::UI {
class CanvasScaler;
}

class ExclusiveOfferPopup;

// The canvas of the exclusive offer popup: receives the show request of the offers' game-start
// turn and picks its reference resolution by orientation (portrait reference in portrait and on
// tablets, the phone-landscape one in landscape on phones, and on a landscape tablet window too
// short for the popup at the portrait reference).
class ExclusiveOfferCanvas : public Engine::Component {
 public:
  ExclusiveOfferCanvas() = default;
  ExclusiveOfferCanvas(const ExclusiveOfferCanvas& other)
      : Engine::Component(other),
        popup(other.popup),
        scaler(other.scaler),
        PortraitReference(other.PortraitReference),
        PhoneLandscapeReference(other.PhoneLandscapeReference),
        FitHeight(other.FitHeight) {}

  // Scene data.
  Engine::Handle<ExclusiveOfferPopup> popup;
  Engine::Handle<Engine::UI::CanvasScaler> scaler;
  Engine::Vector2 PortraitReference{1080, 1920};
  Engine::Vector2 PhoneLandscapeReference{1920, 1080};

  void DescribeReferences(Engine::References& refs) override;
  void Awake() override;
  void OnDestroy() override;
  void SetScaleReference();

 private:
  void OnShowPopup(OfferProgressPtr progress);
  BusListeners _listeners;
  // The popup's height with what stands out above its panel, in canvas units.
  float FitHeight = 1160.0f;
};
