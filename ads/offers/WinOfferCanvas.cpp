/*
 * Switches the win offer's canvas on under a fading tint, switches it off after a fade of the
 * whole group, and starts the two screens on it. Awake ties the screens to it through their
 * events: a screen asks to close or to move on to the prize, and this class does the work. Show
 * and Hide share one sequence, and each kills what the other left running.
 */
#include "ads/offers/WinOfferCanvas.h"

#include "ads/offers/WinOfferPrize.h"
#include "ads/offers/WinOfferProgress.h"
#include "core/board/DeviceMeasurements.h"
#include "core/board/SolitaireCamera.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "engine/runtime/References.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"

using Engine::Tweens;

// The bus listeners and the fade are left out, so a copy starts with neither and subscribes for
// itself in Awake.
WinOfferCanvas::WinOfferCanvas(const WinOfferCanvas& other)
    : Engine::Component(other),
      progress(other.progress),
      prize(other.prize),
      canvas(other.canvas),
      canvasGroup(other.canvasGroup),
      tint(other.tint),
      tintAlpha(other.tintAlpha),
      fadeInDuration(other.fadeInDuration),
      fadeOutDuration(other.fadeOutDuration),
      scaler(other.scaler),
      PortraitReference(other.PortraitReference),
      PhoneLandscapeReference(other.PhoneLandscapeReference) {}

void WinOfferCanvas::DescribeReferences(Engine::References& refs) {
  refs.Required("progress", progress);
  refs.Required("prize", prize);
  refs.Required("canvas", canvas);
  refs.Required("canvasGroup", canvasGroup);
  refs.Required("tint", tint);
  refs.Required("scaler", scaler);
}

void WinOfferCanvas::Awake() {
  _listeners.Add(SolitaireMessengerEvents::OrientationChanged,
                 Callback<SolitaireOrientation>(this, [this](SolitaireOrientation) { SetScaleReference(); }));
  if (canvas) { canvas->SetEnabled(false); }
  if (progress) {
    progress->canvas = this;
    progress->OnHide.AddListener([this] { Hide(); });
    progress->OnPrizeShow.AddListener([this] { ShowPrize(); });
  }
  if (prize) {
    prize->OnHide.AddListener([this] { Hide(); });
  }
  SetScaleReference();
}

void WinOfferCanvas::OnDestroy() {
  _listeners.RemoveAll();
}

// Portrait reference in portrait and on tablets, the phone-landscape one in landscape on phones.
void WinOfferCanvas::SetScaleReference() {
  if (!scaler) { return; }
  const bool phoneLandscape =
      SolitaireCamera::CurrentOrientation == SolitaireOrientation::Landscape && !DeviceMeasurements::IsTablet();
  scaler->SetReferenceResolution(phoneLandscape ? PhoneLandscapeReference : PortraitReference);
}

bool WinOfferCanvas::IsShown() const {
  return canvas && canvas->Enabled();
}

void WinOfferCanvas::Show() {
  if (canvas) { canvas->SetEnabled(true); }
  // An earlier Hide leaves the group at alpha 0, which would keep the next showing invisible.
  if (canvasGroup) { canvasGroup->SetAlpha(1.0f); }
  SetScaleReference();
  // A Hide still fading would otherwise reach its callback and disable the canvas that was just
  // enabled.
  _fade.Kill();
  _fade = Tweens::NewSequence();
  if (tint) {
    // The tint starts clear, so with the default values it goes from 0 to 0.8 in 0.3 seconds.
    tint->SetColor(tint->GetColor().WithAlpha(0.0f));
    _fade.Append(Tweens::Fade(*tint, tintAlpha, fadeInDuration));
  }
  _fade.SetLink(this);
  ShowProgress();
}

void WinOfferCanvas::ShowProgress() {
  if (progress) { progress->Show(); }
}

void WinOfferCanvas::ShowPrize() {
  if (prize) { prize->Show(); }
}

void WinOfferCanvas::Hide() {
  _fade.Kill();
  _fade = Tweens::NewSequence();
  if (canvasGroup) { _fade.Append(Tweens::Fade(*canvasGroup, 0.0f, fadeOutDuration)); }
  // The canvas goes off only once the fade is over; without a canvas group this callback is the
  // sequence's only step.
  _fade.AppendCallback([this] {
    if (canvas) { canvas->SetEnabled(false); }
  });
  _fade.SetLink(this);
}
