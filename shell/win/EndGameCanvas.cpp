/*
 * Switches the win screen on and off in answer to bus messages and keeps the panel of one
 * orientation in view. Awake subscribes, disables the canvas and hides both panels; Show enables
 * the canvas, fades it in and lets ShowInternal set the scaler and pick the panel. The canvas's
 * enabled flag is the record of being shown, and the rotation and new-game handlers do nothing
 * while it is off. Hide reverses the messages Show sends about the main canvas, the background and
 * the banner ad, so the two work as a pair.
 */
#include "shell/win/EndGameCanvas.h"

#include "core/board/SolitaireCamera.h"
#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "engine/runtime/References.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "shell/win/EndGamePanel.h"

// Listeners and the fade are not copied; a copy subscribes for itself in its own Awake.
EndGameCanvas::EndGameCanvas(const EndGameCanvas& other)
    : Engine::Component(),
      _portraitPanel(other._portraitPanel),
      _landscapePanel(other._landscapePanel),
      _canvas(other._canvas),
      _scaler(other._scaler),
      _group(other._group),
      _fadeInDuration(other._fadeInDuration) {}

void EndGameCanvas::DescribeReferences(Engine::References& refs) {
  refs.Required("_portraitPanel", _portraitPanel);
  refs.Required("_landscapePanel", _landscapePanel);
  refs.Required("_canvas", _canvas);
  refs.Required("_scaler", _scaler);
  refs.Required("_group", _group);
}

void EndGameCanvas::Awake() {
  _listeners.Add(SolitaireMessengerEvents::OrientationChanged,
                 Callback<SolitaireOrientation>(this, &EndGameCanvas::OnOrientationChanged));
  _listeners.Add(SolitaireMessengerEvents::EndGamePanelShow, Callback<>(this, &EndGameCanvas::Show));
  _listeners.Add(SolitaireMessengerEvents::NewGameClicked, Callback<>(this, &EndGameCanvas::OnGameStarted));
  _listeners.Add(SolitaireMessengerEvents::ReplayGameClicked, Callback<>(this, &EndGameCanvas::OnGameStarted));
  if (_canvas) { _canvas->SetEnabled(false); }
  for (EndGamePanel* panel : {_portraitPanel.Get(), _landscapePanel.Get()}) {
    if (panel) {
      // Gives the panel the canvas that its menu buttons close.
      panel->Init(this);
      panel->Hide();
    }
  }
}

void EndGameCanvas::OnDestroy() {
  _listeners.RemoveAll();
}

bool EndGameCanvas::IsShown() const {
  return _canvas && _canvas->Enabled();
}

void EndGameCanvas::Show() {
  if (_canvas) { _canvas->SetEnabled(true); }
  if (_group) {
    _group->SetAlpha(0.0f);
    _fadeTweener.Kill();
    // The background is announced as hidden only when the fade has finished, since until then it
    // can still show through the half-transparent screen.
    _fadeTweener = Engine::Tweens::Fade(*_group, 1.0f, _fadeInDuration).OnComplete([] {
      SolitaireMessenger::Broadcast<bool>(SolitaireMessengerEvents::BackgroundCanvasVisibilityChanged, false);
    });
  }
  ShowInternal(SolitaireCamera::CurrentOrientation);
  SolitaireMessenger::Broadcast<bool>(SolitaireMessengerEvents::MainCanvasVisibilityChanged, false);
  SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::ShouldHideBannerAd);
}

void EndGameCanvas::ShowInternal(SolitaireOrientation orientation) {
  bool portrait = orientation == SolitaireOrientation::Portrait;
  // Width and height swap with the orientation: 1080 by 1920 in portrait, 1920 by 1080 in
  // landscape.
  if (_scaler) {
    _scaler->SetReferenceResolution(portrait ? Engine::Vector2{ReferenceWidth, ReferenceHeight}
                                             : Engine::Vector2{ReferenceHeight, ReferenceWidth});
  }
  EndGamePanel* shown = portrait ? _portraitPanel.Get() : _landscapePanel.Get();
  EndGamePanel* other = portrait ? _landscapePanel.Get() : _portraitPanel.Get();
  if (other) { other->Hide(); }
  if (shown) { shown->Show(); }
}

void EndGameCanvas::OnOrientationChanged(SolitaireOrientation orientation) {
  if (!IsShown()) { return; }
  bool portrait = orientation == SolitaireOrientation::Portrait;
  EndGamePanel* shown = portrait ? _portraitPanel.Get() : _landscapePanel.Get();
  EndGamePanel* other = portrait ? _landscapePanel.Get() : _portraitPanel.Get();
  // The other orientation's panel takes over with the results already counted.
  if (shown && other && other->GetGameObject()->ActiveSelf()) {
    if (_scaler) {
      _scaler->SetReferenceResolution(portrait ? Engine::Vector2{ReferenceWidth, ReferenceHeight}
                                               : Engine::Vector2{ReferenceHeight, ReferenceWidth});
    }
    shown->ShowCounted();
    other->Hide();
    return;
  }
  // Reached when the other panel was not active, for instance when the reported orientation is the
  // one already on view; the panel then starts its results from the beginning.
  ShowInternal(orientation);
}

// A game started some other way (a keyboard shortcut) must not stay hidden under the win screen.
void EndGameCanvas::OnGameStarted() {
  if (IsShown()) { Hide(); }
}

void EndGameCanvas::Hide() {
  // Killed first, so that its completion cannot announce the background as hidden after this
  // method has announced it as visible.
  _fadeTweener.Kill();
  if (_canvas) { _canvas->SetEnabled(false); }
  for (EndGamePanel* panel : {_portraitPanel.Get(), _landscapePanel.Get()}) {
    if (panel) { panel->GetGameObject()->SetActive(false); }
  }
  SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::ShouldShowBannerAd);
  SolitaireMessenger::Broadcast<bool>(SolitaireMessengerEvents::MainCanvasVisibilityChanged, true);
  SolitaireMessenger::Broadcast<bool>(SolitaireMessengerEvents::BackgroundCanvasVisibilityChanged, true);
}
