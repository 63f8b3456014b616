#pragma once

#include "core/board/BusListeners.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Handle.h"
#include "engine/runtime/Routine.h"

#include <utility>
#include <vector>

namespace Engine {
class RectTransform;
namespace UI {
class Button;
class Canvas;
class CanvasScaler;
class Image;
class Label;
}  // namespace UI
}  // namespace Engine

class BestScoresPanel;
class SafeAreaCanvas;
class SafeAreaToolbar;

// The main screen on the object tagged "ScreenCanvas": it scales with the screen, keeps its content in
// the safe area, places the scoreboard under the banner and tells the board where it may lie (under the
// scoreboard, above the toolbar). Its five game buttons (Undo, Play, Hint, Shuffle, Daily) stop taking
// taps while a card flies, the win animation runs or a between-games cycle runs; the latest message
// decides. Settings and the auto-win button are never switched off.
class MainCanvas : public Engine::Component {
 public:
  static constexpr const char* Tag = "ScreenCanvas";
  static constexpr float NewGameMenuOffset = 6.0f;

  // Scene data.
  Engine::Handle<Engine::UI::Button> _undoButton, _playButton, _hintButton, _shuffleButton, _dailyButton,
      _autoWinButton, _settingsButton;
  Engine::Handle<Engine::GameObject> _wonText;
  Engine::Handle<Engine::GameObject> _toast;
  // The copies of the five game buttons on the split toolbar; switched with them.
  std::vector<Engine::Handle<Engine::UI::Button>> _splitToolbarGameButtons;
  std::vector<Engine::Handle<SafeAreaToolbar>> _toolbars;
  // Held as the scene sets it; nothing here updates it.
  Engine::Handle<BestScoresPanel> _bestScores;
  Engine::Handle<Engine::RectTransform> _safeAreaContainer;
  Engine::Handle<Engine::RectTransform> _scoreboardRectTransform, _timerRectTransform;
  Engine::Handle<Engine::UI::Label> _undoText, _hintText, _shuffleText, _dailyText, _settingsText, _playText,
      _autoWinText, _wonRichText, _toastText;
  std::vector<Engine::Handle<Engine::UI::Image>> _toolbarBackgrounds;
  Engine::Color _defaultColor{0.07f, 0.09f, 0.12f, 0.86f};

  MainCanvas() = default;
  MainCanvas(const MainCanvas& other);

  static MainCanvas* ScreenCanvas();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void UpdateLayout();
  // The safe-area scale for the screen as it is now (set again on every camera placement).
  void FitScaleToScreen();
  void UpdateScoreboardPlacement();
  static float GetBannerOffsetInPixels();
  void UpdateBannerHeight();
  // Screen point (pixels, bottom-left origin) where the board's top begins.
  Engine::Vector2 BoardPlaceholderPosition();
  // World heights of the reference toolbar's top and bottom edges and of the time line's top when it
  // sits right above the toolbar, through the main camera.
  static float GetToolbarStartY();
  static float GetToolbarBottomY();
  static float GetTimerTopY();
  void CheckAutoWinState();

  float ScaleFactor() const;
  // The game buttons in the order they are switched.
  std::vector<Engine::UI::Button*> GameButtons() const;

  void OnCameraPlacementUpdated();
  void OnAutoWinAvailable();
  void OnAutoWinHidden();
  void OnGameStarted();
  void OnCardMovementAnimationDidStart();
  void OnCardMovementAnimationDidFinish();
  void OnUpdateToolbarColor(std::vector<int> rgba);
  void OnMainCanvasVisibilityChanged(bool visible);
  void OnPresentingHint(std::pair<int, int> hint);
  void OnPresentingHintEnded();

 private:
  static float WorldYOfScreenY(float screenY);
  static Engine::Handle<MainCanvas>& Cached();
  Engine::RectTransform* ReferenceToolbar() const;
  void SetGameButtonsInteractable(bool on);
  Engine::Routine PostLayoutUpdated();

  Engine::Handle<SafeAreaCanvas> _safeAreaCanvas;
  Engine::Handle<Engine::UI::Canvas> _canvas;
  Engine::Handle<Engine::UI::CanvasScaler> _canvasScaler;
  float _bannerHeight = 0.0f;
  float _previousBannerOffsetInPixels = 0.0f;
  BusListeners _listeners;
};
