/*
 * Ties a popup's fade, its place on the back-key list and its panel scale to the object's life
 * cycle. Awake caches the sibling components, OnEnable registers and fades in, and OnClose
 * unregisters and fades out into OnCloseComplete. The back key and a direct OnClose call share
 * that path. Start does the first fitting and subscribes to the two messages that repeat it.
 */
#include "shell/popups/PopupDisplayHandler.h"

#include "core/bus/SolitaireMessengerEvents.h"
#include "core/platform/BackButtonHandler.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

// Cached components, the fade and the listeners are not copied; the copy's own Awake and Start set
// them up.
PopupDisplayHandler::PopupDisplayHandler(const PopupDisplayHandler& other)
    : Engine::Component(other),
      IBackButtonHandler(other),
      destroyOnClose(other.destroyOnClose),
      onClosed(other.onClosed),
      _popupContent(other._popupContent) {}

void PopupDisplayHandler::RemapReferences(const Engine::ObjectRemap& map) {
  _popupContent = map(_popupContent);
}

void PopupDisplayHandler::Awake() {
  _canvasGroup = GetComponent<Engine::UI::CanvasGroup>();
  _fade.Bind(_canvasGroup);
  _fade.SetTransparent();
  _backButtonHandler = GetComponent<BackButtonHandler>();
  _rectTransform = GetComponent<Engine::RectTransform>();
}

void PopupDisplayHandler::Start() {
  AdjustSize();
  _listeners.Add(SolitaireMessengerEvents::OrientationChanged,
                 Callback<SolitaireOrientation>(this, &PopupDisplayHandler::OnOrientationChanged));
  // A resize that keeps the orientation changes the room the popup has too.
  _listeners.Add(SolitaireMessengerEvents::CameraPlacementUpdated, Callback<>(this, &PopupDisplayHandler::AdjustSize));
}

void PopupDisplayHandler::OnEnable() {
  RegisterBackKey();
  _fade.FadeIn();
}

void PopupDisplayHandler::OnDestroy() {
  _fade.Stop();
  _listeners.RemoveAll();
  if (_backButtonHandler) { _backButtonHandler->Unregister(this); }
}

void PopupDisplayHandler::RegisterBackKey() {
  // A disabled BackButtonHandler means the popup ignores the back key (an action-required alert).
  if (!_backButtonHandler || !_backButtonHandler->Enabled()) { return; }
  // Leaving the list before joining it again moves the popup to the top and keeps it to one entry.
  _backButtonHandler->Unregister(this);
  _backButtonHandler->Register(this);
}

void PopupDisplayHandler::Show() {
  Engine::GameObject* object = GetGameObject();
  if (!object->ActiveSelf()) {
    object->SetActive(true);
    return;
  }
  // The object is already active, so OnEnable will not run; its two steps are done here, with the
  // fade only when closing.
  RegisterBackKey();
  if (_fade.Closing()) { _fade.FadeIn(); }
}

void PopupDisplayHandler::OnClose() {
  // Unregistered before the fade, so a back key pressed during the fade out does not reach this
  // popup.
  if (_backButtonHandler) { _backButtonHandler->Unregister(this); }
  _fade.FadeOut([this] { OnCloseComplete(); });
}

void PopupDisplayHandler::HandleBackButton() {
  OnClose();
}

void PopupDisplayHandler::OnCloseComplete() {
  Engine::GameObject* object = GetGameObject();
  object->SetActive(false);
  if (onClosed) {
    // Runs from a copy, so the action may replace onClosed while it runs. Destruction comes last.
    auto closed = onClosed;
    closed();
  }
  if (destroyOnClose) { Engine::GameObject::Destroy(object); }
}

void PopupDisplayHandler::AdjustSize() {
  if (!_popupContent || !_rectTransform) { return; }
  Engine::Vector2 outer = _rectTransform->Size();
  Engine::Vector2 inner = _popupContent->Size();
  // A panel larger than the screen shrinks, whole, until it fits with a margin on every side, so a
  // short landscape window still shows the backdrop around it.
  float f = 1.0f;
  // For example, an outer width of 600 leaves 600 - 56 = 544, so an inner width of 800 gives 0.68.
  // The smaller axis result wins, and starting from 1 means a panel is never enlarged. A zero
  // inner size is skipped to avoid dividing by it.
  if (inner.x > 0) { f = std::min(f, std::max(0.0f, outer.x - 2.0f * ScreenMargin) / inner.x); }
  if (inner.y > 0) { f = std::min(f, std::max(0.0f, outer.y - 2.0f * ScreenMargin) / inner.y); }
  _popupContent->SetLocalScale({f, f, 1.0f});
}

void PopupDisplayHandler::OnOrientationChanged(SolitaireOrientation /*orientation*/) {
  AdjustSize();
}
