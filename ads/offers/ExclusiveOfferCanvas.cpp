/*
 * Turns a show request from the messenger into an opened popup, after fitting the canvas scale to
 * the screen. A request that cannot be served hands the ExclusiveOffer turn back to the task
 * queue.
 */
#include "ads/offers/ExclusiveOfferCanvas.h"

#include "ads/offers/ExclusiveOfferPopup.h"
#include "core/board/DeviceMeasurements.h"
#include "core/board/SolitaireCamera.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/bus/SolitaireTaskQueue.h"
#include "engine/platform/Screen.h"
#include "engine/runtime/References.h"
#include "engine/ui/CanvasScaler.h"

using Events = SolitaireMessengerEvents;

void ExclusiveOfferCanvas::DescribeReferences(Engine::References& refs) {
  refs.Required("popup", popup);
  refs.Required("scaler", scaler);
}

void ExclusiveOfferCanvas::Awake() {
  _listeners.Add(Events::ExclusiveOfferShowPopup, Callback<OfferProgressPtr>(this, &ExclusiveOfferCanvas::OnShowPopup));
  // The event's argument is ignored: SetScaleReference reads SolitaireCamera::CurrentOrientation,
  // which must already hold the new value when the event arrives.
  _listeners.Add(Events::OrientationChanged,
                 Callback<SolitaireOrientation>(this, [this](SolitaireOrientation) { SetScaleReference(); }));
  SetScaleReference();
}

void ExclusiveOfferCanvas::OnDestroy() {
  _listeners.RemoveAll();
}

void ExclusiveOfferCanvas::OnShowPopup(OfferProgressPtr progress) {
  // Without this completion the turn would stay open, as no popup appears that could end it.
  if (!progress || !popup) {
    if (SolitaireTaskQueue* queue = SolitaireTaskQueue::MainTaskQueue()) {
      queue->TaskCompleted(SolitaireTaskType::ExclusiveOffer);
    }
    return;
  }
  // Chosen again at each show, since the window may have changed size with no orientation event.
  SetScaleReference();
  popup->Show(progress);
}

void ExclusiveOfferCanvas::SetScaleReference() {
  if (!scaler) { return; }
  const bool landscape = SolitaireCamera::CurrentOrientation == SolitaireOrientation::Landscape;
  bool useLandscape = landscape && !DeviceMeasurements::IsTablet();
  if (landscape && !useLandscape) {
    // A landscape tablet keeps the portrait reference while the popup still fits its height.
    scaler->SetReferenceResolution(PortraitReference);
    const Engine::Vector2 screen{static_cast<float>(Engine::Screen::Width()),
                                 static_cast<float>(Engine::Screen::Height())};
    // With a screen height of 1000 and FitHeight 1160, a factor of 0.8 needs 928 and keeps
    // portrait, while 0.9 needs 1044 and switches to landscape.
    useLandscape = scaler->ComputeScaleFactor(screen) * FitHeight > screen.y;
  }
  scaler->SetReferenceResolution(useLandscape ? PhoneLandscapeReference : PortraitReference);
}
