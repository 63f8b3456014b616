#pragma once

#include "core/board/BusListeners.h"
#include "core/board/SolitaireOrientation.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"
#include "engine/tween/Tween.h"

namespace Engine::UI {
class Canvas;
class CanvasGroup;
class CanvasScaler;
}  // namespace Engine::UI

class EndGamePanel;

// The win screen: a full-screen canvas, disabled until the board announces a won game that no
// automatic new game follows ("EndGamePanelShow"). It fades in over the main screen and shows the
// panel of the current orientation; a rotation while shown restarts the results on the other panel.
// It registers no back-key handler: the end menu's buttons close it, and so does any other start of
// a game (the keyboard's shortcuts), which would otherwise run unseen under it.
class EndGameCanvas : public Engine::Component {
 public:
  static constexpr float ReferenceWidth = 1080.0f;
  static constexpr float ReferenceHeight = 1920.0f;
  static constexpr const char* Tag = "EndGameCanvas";

  // Scene data.
  Engine::Handle<EndGamePanel> _portraitPanel, _landscapePanel;
  Engine::Handle<Engine::UI::Canvas> _canvas;
  Engine::Handle<Engine::UI::CanvasScaler> _scaler;
  Engine::Handle<Engine::UI::CanvasGroup> _group;

  EndGameCanvas() = default;
  EndGameCanvas(const EndGameCanvas& other);

  void DescribeReferences(Engine::References& refs) override;
  void Awake() override;
  void OnDestroy() override;

  void Show();
  void Hide();
  void ShowInternal(SolitaireOrientation orientation);
  void OnOrientationChanged(SolitaireOrientation orientation);

  bool IsShown() const;
  void OnGameStarted();

 private:
  BusListeners _listeners;
  Engine::Tween _fadeTweener;
  float _fadeInDuration = 0.3f;
};
