/*
 * Moves the sheet between its resting place at x = 0 and a parking place one canvas width to the
 * right, and keeps the rest of the game informed. Opening and closing mirror each other: stopwatch
 * blocker, back button registration, the open flag, then the slide. The open flag changes at once,
 * while the canvas stays enabled until the closing slide has ended, so the two can differ. Layout
 * changes refit the column and move the parking place.
 */
#include "shell/settings/SettingsCanvas.h"

#include "core/board/SolitaireCamera.h"
#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/bus/SolitaireStopwatch.h"
#include "core/platform/BackButtonHandler.h"
#include "core/platform/TKLSwipeDetector.h"
#include "engine/platform/Screen.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/References.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "shell/settings/SettingsTerms.h"
#include "ui/SafeAreaCanvas.h"
#include "ui/SafeAreaRect.h"

#include <algorithm>

using Events = SolitaireMessengerEvents;
using Blocker = SolitaireStopwatch::StopwatchBlocker;

// Copies the scene references only; the copy starts closed and registers its own bus and swipe
// listeners.
SettingsCanvas::SettingsCanvas(const SettingsCanvas& other)
    : Engine::Component(other),
      _canvas(other._canvas),
      _safeAreaCanvas(other._safeAreaCanvas),
      _canvasRect(other._canvasRect),
      _scaler(other._scaler),
      _content(other._content),
      _container(other._container),
      _toolbar(other._toolbar),
      _swipeDetector(other._swipeDetector),
      _titleText(other._titleText),
      _offerPanel(other._offerPanel),
      _column(other._column) {}

void SettingsCanvas::DescribeReferences(Engine::References& refs) {
  refs.Required("_canvas", _canvas);
  refs.Required("_safeAreaCanvas", _safeAreaCanvas);
  refs.Required("_canvasRect", _canvasRect);
  refs.Required("_scaler", _scaler);
  refs.Required("_content", _content);
  refs.Required("_container", _container);
  refs.Required("_toolbar", _toolbar);
  refs.Required("_swipeDetector", _swipeDetector);
  refs.Required("_titleText", _titleText);
  refs.Required("_offerPanel", _offerPanel);
  refs.Required("_column", _column);
}

void SettingsCanvas::Awake() {
  _listeners.Add(Events::OrientationChanged,
                 Callback<SolitaireOrientation>(this, &SettingsCanvas::OnOrientationChanged));
  // A resize that keeps the orientation still changes the sheet's scale and its closed position.
  _listeners.Add(Events::CameraPlacementUpdated,
                 Callback<>(this, [this] { OnOrientationChanged(SolitaireCamera::CurrentOrientation); }));
  _listeners.Add(Events::SettingsOpen, Callback<>(this, &SettingsCanvas::OnOpen));
  _listeners.Add(Events::SettingsClose, Callback<>(this, &SettingsCanvas::OnClose));
  _listeners.Add(Events::SettingsCanvasVisibilityChanged,
                 Callback<bool>(this, &SettingsCanvas::OnCustomizationCanvasStateChange));
}

void SettingsCanvas::Start() {
  // Parks the content out of view, so that the first opening has a distance to slide.
  if (_content) { _content->SetAnchoredPosition({SlideDistance(), _content->AnchoredPosition().y}); }
  SetCanvasVisibility(false);
  if (_swipeDetector) {
    _swipeListener = _swipeDetector->AddSwipeListener(
        [this](SwipeDirection direction, Engine::Vector2 start) { OnSwipeDetected(direction, start); });
  }
  if (_titleText) { _titleText->SetText(SettingsTerms::Text("Settings")); }
  FitColumn();
}

// Gives the column the canvas width less both margins, within 0 and the maximum: a canvas 800 wide
// gives 760, one 1200 wide gives 900, one 30 wide gives 0. Both x anchors sit at the centre, so
// the size delta is the width itself; its y part is kept.
void SettingsCanvas::FitColumn() {
  if (!_column || !_canvasRect) { return; }
  const float width = std::min(_canvasRect->GetRect().width - 2 * ColumnMargin, MaxColumnWidth);
  _column->SetAnchorMin({0.5f, 0});
  _column->SetAnchorMax({0.5f, 1});
  _column->SetSizeDelta({std::max(width, 0.0f), _column->SizeDelta().y});
}

void SettingsCanvas::OnDestroy() {
  _listeners.RemoveAll();
  if (_swipeDetector && _swipeListener) { _swipeDetector->RemoveSwipeListener(_swipeListener); }
  // The closing slide's completion callback uses this component, so the tween must not outlive it.
  if (_content) { Engine::Tweens::Kill(*_content); }
}

float SettingsCanvas::SlideDistance() const {
  return _canvasRect ? _canvasRect->GetRect().width : 0.0f;
}

// Not the same as IsOpen: a sheet covered by a customization panel is open but not visible, and
// one sliding out is visible but no longer open.
bool SettingsCanvas::CanvasVisibility() const {
  return _canvas && _canvas->Enabled();
}

// Listeners are told on every call, even when the state is unchanged or there is no canvas.
void SettingsCanvas::SetCanvasVisibility(bool visible) {
  if (_canvas) { _canvas->SetEnabled(visible); }
  _onVisibilityChanged.Invoke(visible);
}

void SettingsCanvas::OnOpen() {
  SolitaireMessenger::Broadcast<Blocker>(Events::StopwatchAddBlocker, Blocker::Settings);
  if (auto* back = GetGameObject()->GetComponent<BackButtonHandler>()) { back->Register(this); }
  _open = true;
  // The canvas is enabled before the slide starts, otherwise the movement would not be seen.
  SetCanvasVisibility(true);
  FitColumn();
  if (!_content) { return; }
  // Ends a closing slide that is still under way, so that two tweens don't pull at the same
  // position. The new one starts from wherever the content is.
  Engine::Tweens::Kill(*_content);
  // The game's canvases are hidden only on completion, because they show beside the sheet while it
  // moves.
  Engine::Tweens::AnchorPosX(*_content, 0.0f, AnimationDuration).SetEase(Engine::Ease::OutQuad).OnComplete([] {
    SolitaireMessenger::Broadcast<bool>(Events::MainCanvasVisibilityChanged, false);
    SolitaireMessenger::Broadcast<bool>(Events::BackgroundCanvasVisibilityChanged, false);
  });
}

void SettingsCanvas::OnClose() {
  SolitaireMessenger::Broadcast<Blocker>(Events::StopwatchRemoveBlocker, Blocker::Settings);
  if (auto* back = GetGameObject()->GetComponent<BackButtonHandler>()) { back->Unregister(this); }
  _open = false;
  if (_content) {
    Engine::Tweens::Kill(*_content);
    Engine::Tweens::AnchorPosX(*_content, SlideDistance(), AnimationDuration)
        .SetEase(Engine::Ease::InQuad)
        .OnComplete([this] { OnCloseCompleted(); });
  } else {
    // With no content there is nothing to slide, so the canvas is switched off at once.
    OnCloseCompleted();
  }
  SolitaireMessenger::Broadcast<bool>(Events::MainCanvasVisibilityChanged, true);
  SolitaireMessenger::Broadcast<bool>(Events::BackgroundCanvasVisibilityChanged, true);
}

void SettingsCanvas::OnCloseCompleted() {
  SetCanvasVisibility(false);
}

// The direction plays no part; only the starting point counts. On a 1000 x 2000 screen with a top
// inset of 100 and an offer 300 pixels high, the limit is 1600: a swipe from (150, 1200) closes
// the sheet, one from (150, 1700) or (250, 1200) does not.
void SettingsCanvas::OnSwipeDetected(SwipeDirection /*direction*/, Engine::Vector2 start) {
  const float screenHeight = static_cast<float>(Engine::Screen::Height());
  const float screenWidth = static_cast<float>(Engine::Screen::Width());
  const float top = _safeAreaCanvas ? _safeAreaCanvas->Top() : 0.0f;
  // The panel's height is in canvas units, so the scale factor turns it into screen pixels. A
  // hidden panel takes no room.
  const float offer = _offerPanel && _offerPanel->GetGameObject()->ActiveInHierarchy()
                          ? _offerPanel->GetRect().height * (_scaler ? _scaler->ScaleFactor() : 1.0f)
                          : 0.0f;
  const float limit = screenHeight - top - offer;
  if (start.y > limit || screenWidth <= 0) { return; }
  if (start.x / screenWidth < 0.2f) { OnClose(); }
}

// Leaves the open flag, the stopwatch blocker and the back button registration alone, so the sheet
// comes back as it was.
void SettingsCanvas::OnCustomizationCanvasStateChange(bool visible) {
  SetCanvasVisibility(visible);
}

void SettingsCanvas::OnOrientationChanged(SolitaireOrientation orientation) {
  if (_safeAreaCanvas) { _safeAreaCanvas->UpdateLayout(orientation); }
  FitColumn();
  // A closed sheet waits one (new) canvas width to the right.
  if (!_open && _content && !Engine::Tweens::IsTweening(*_content)) {
    _content->SetAnchoredPosition({SlideDistance(), _content->AnchoredPosition().y});
  }
}

// The container is fitted to the top edge of the safe area only, the toolbar to all its edges.
void SettingsCanvas::UpdateLayout() {
  if (!_safeAreaCanvas) { return; }
  SafeAreaRect::ApplyToRectTransform(_container, SafeAreaEdges::Top);
  SafeAreaRect::ApplyToRectTransform(_toolbar, SafeAreaEdges::All);
}
