#pragma once

// The common behaviour of a popup, placed on the popup's own object beside its opacity group and its
// BackButtonHandler: created transparent, fitted to the screen, faded in over 0.2 s and put on top of
// the back-key list whenever it is shown, closed by the back key, faded out over 0.2 s on close, then
// deactivated, its closed action run and, when flagged, the popup destroyed.
//
// Showing it again while it is shown moves it to the top of the back-key list without entering it
// twice; showing it while it fades out turns the fade round, and the close then never completes.

#include "core/board/BusListeners.h"
#include "core/board/SolitaireOrientation.h"
#include "core/platform/IBackButtonHandler.h"
#include "engine/runtime/Component.h"
#include "shell/popups/PopupFade.h"

#include <functional>

class BackButtonHandler;

namespace Engine {
class RectTransform;
namespace UI {
class CanvasGroup;
}
}  // namespace Engine

class PopupDisplayHandler : public Engine::Component, public IBackButtonHandler {
 public:
  // Scene data.
  bool destroyOnClose = false;
  // Runs after every close, once the popup is deactivated.
  std::function<void()> onClosed;
  // The visible panel, scaled down when it does not fit; may be empty.
  Engine::RectTransform* _popupContent = nullptr;

  PopupDisplayHandler() = default;
  PopupDisplayHandler(const PopupDisplayHandler& other);

  // Shows the popup: activates it, or fades it back in when it is closing.
  void Show();
  void OnClose();
  void HandleBackButton() override;
  virtual void OnCloseComplete();
  // Canvas units kept free between a panel and the screen's edges.
  static constexpr float ScreenMargin = 28.0f;
  void AdjustSize();
  void OnOrientationChanged(SolitaireOrientation orientation);

  Engine::UI::CanvasGroup* Group() const { return _canvasGroup; }

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;
  void DescribeReferences(Engine::References& refs) override;

 private:
  void RegisterBackKey();

  Engine::UI::CanvasGroup* _canvasGroup = nullptr;
  BackButtonHandler* _backButtonHandler = nullptr;
  Engine::RectTransform* _rectTransform = nullptr;
  PopupFade _fade;
  BusListeners _listeners;
};
