#pragma once

// The settings sheet: a full-screen panel that slides in from the right over the game on
// "SettingsOpen" (0.3 s, ease out-quad) and out on "SettingsClose", the back key, or a swipe that
// starts in the left fifth of the screen below the top strip. While it is open the game clock is
// blocked; the main and background canvases are told to hide once the slide has ended and to show
// the moment it starts closing. A customization panel covering the sheet switches its canvas off
// ("SettingsCanvasVisibilityChanged") without closing it.

#include "core/board/BusListeners.h"
#include "core/board/SolitaireOrientation.h"
#include "core/platform/IBackButtonHandler.h"
#include "core/platform/SwipeDirection.h"
#include "engine/math/Vector2.h"
#include "engine/runtime/Component.h"
#include "engine/ui/UIEvent.h"

#include <cstdint>

namespace Engine {
class RectTransform;
namespace UI {
class Canvas;
class CanvasScaler;
class Label;
}  // namespace UI
}  // namespace Engine
class SafeAreaCanvas;
class TKLSwipeDetector;

class SettingsCanvas : public Engine::Component, public IBackButtonHandler {
 public:
  static constexpr const char* Tag = "SettingsCanvas";
  static constexpr float AnimationDuration = 0.3f;

  SettingsCanvas() = default;
  SettingsCanvas(const SettingsCanvas& other);

  // Scene data.
  Engine::UI::Canvas* _canvas = nullptr;
  SafeAreaCanvas* _safeAreaCanvas = nullptr;
  Engine::RectTransform* _canvasRect = nullptr;
  Engine::UI::CanvasScaler* _scaler = nullptr;
  Engine::RectTransform* _content = nullptr;
  Engine::RectTransform* _container = nullptr;
  Engine::RectTransform* _toolbar = nullptr;
  TKLSwipeDetector* _swipeDetector = nullptr;
  Engine::UI::Label* _titleText = nullptr;
  // The exclusive-offer panel at the top of the sheet; its height widens the top strip.
  Engine::RectTransform* _offerPanel = nullptr;
  // The list's column: centred, and no wider than MaxColumnWidth on a wide screen.
  Engine::RectTransform* _column = nullptr;
  static constexpr float MaxColumnWidth = 900.0f;
  static constexpr float ColumnMargin = 20.0f;

  Engine::UI::UIEvent<bool>& OnVisibilityChanged() { return _onVisibilityChanged; }
  bool CanvasVisibility() const;
  bool IsOpen() const { return _open; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void DescribeReferences(Engine::References& refs) override;

  void OnOpen();
  void OnClose();
  void HandleBackButton() override { OnClose(); }
  void OnSwipeDetected(SwipeDirection direction, Engine::Vector2 start);
  void OnCloseCompleted();
  void OnCustomizationCanvasStateChange(bool visible);
  void OnOrientationChanged(SolitaireOrientation orientation);
  void UpdateLayout();

 private:
  void SetCanvasVisibility(bool visible);
  float SlideDistance() const;
  void FitColumn();

  Engine::UI::UIEvent<bool> _onVisibilityChanged;
  BusListeners _listeners;
  std::uint64_t _swipeListener = 0;
  bool _open = false;
};
