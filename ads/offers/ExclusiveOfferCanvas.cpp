#include "ads/offers/ExclusiveOfferCanvas.h"

#include "ads/offers/ExclusiveOfferPopup.h"
#include "core/board/DeviceMeasurements.h"
#include "core/board/SolitaireCamera.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/bus/SolitaireTaskQueue.h"
#include "engine/runtime/References.h"
#include "engine/ui/CanvasScaler.h"

using Events = SolitaireMessengerEvents;

void ExclusiveOfferCanvas::DescribeReferences(Engine::References& refs) {
  refs.Required("popup", popup);
  refs.Required("scaler", scaler);
}

void ExclusiveOfferCanvas::Awake() {
  _listeners.Add(Events::ExclusiveOfferShowPopup, Callback<OfferProgressPtr>(this, &ExclusiveOfferCanvas::OnShowPopup));
  _listeners.Add(Events::OrientationChanged,
                 Callback<SolitaireOrientation>(this, [this](SolitaireOrientation) { SetScaleReference(); }));
  SetScaleReference();
}

void ExclusiveOfferCanvas::OnDestroy() {
  _listeners.RemoveAll();
}

void ExclusiveOfferCanvas::OnShowPopup(OfferProgressPtr progress) {
  if (!progress || !popup) {
    if (SolitaireTaskQueue* queue = SolitaireTaskQueue::MainTaskQueue()) {
      queue->TaskCompleted(SolitaireTaskType::ExclusiveOffer);
    }
    return;
  }
  SetScaleReference();
  popup->Show(progress);
}

void ExclusiveOfferCanvas::SetScaleReference() {
  if (!scaler) { return; }
  const bool phoneLandscape =
      SolitaireCamera::CurrentOrientation == SolitaireOrientation::Landscape && !DeviceMeasurements::IsTablet();
  scaler->SetReferenceResolution(phoneLandscape ? PhoneLandscapeReference : PortraitReference);
}
