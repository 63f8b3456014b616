#pragma once

#include "core/board/BusListeners.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/RectTransform.h"
#include "shell/win/EndGameStat.h"

#include <vector>

namespace Engine {
class GameObject;
namespace Effects {
class ParticleEmitter;
}
namespace UI {
class Button;
class CanvasGroup;
class HorizontalOrVerticalLayoutGroup;
class Image;
class Label;
}  // namespace UI
}  // namespace Engine

class EasyToWinCountdownText;
class EndGameCanvas;

// One orientation's panel of the win screen. Showing it runs the results: a second of stillness, then
// time, score and moves count up one after another, each record set by the win gets its record look,
// and confetti flies (at once without records, with each record otherwise). Its Play button swaps the
// results for the end menu, whose three buttons start the next game and close the win screen.
class EndGamePanel : public Engine::Component, public Engine::RectTransform::DimensionsListener {
 public:
  static constexpr float AnimationDuration = 1.0f;
  static constexpr float ReferenceHeight = 1920.0f;

  // Scene data.
  Engine::Handle<Engine::GameObject> _statsObject, _menuObject;
  Engine::Handle<Engine::UI::Label> _headerText, _gameModeText, _playButtonText, _easyToWinButtonText,
      _newGameButtonText, _replayButtonText;
  Engine::Handle<EndGameStat> _time, _score, _move;
  Engine::Handle<Engine::UI::Button> _playButton, _easyToPlayButton, _newGameButton, _replayButton;
  Engine::Handle<Engine::UI::CanvasGroup> _statsGroup, _easyToWinGroup, _newGameGroup, _replayGroup;
  Engine::Handle<Engine::GameObject> _kingParent, _sunBurstObject;
  Engine::Handle<Engine::RectTransform> _topRectTransform, _safeAreaRectTransform;
  Engine::Handle<Engine::GameObject> _easyToWinAdParent, _adWatchObject, _loadingObject;
  Engine::Handle<EasyToWinCountdownText> _easyToWinCountdownText;
  Engine::Handle<Engine::GameObject> _tosPpPanel, _adConsentPanel;
  Engine::Render::SpritePtr _topButtonSprite, _midButtonSprite;
  std::vector<Engine::Handle<Engine::Effects::ParticleEmitter>> _particles;

  EndGamePanel() = default;
  EndGamePanel(const EndGamePanel& other);

  void DescribeReferences(Engine::References& refs) override;
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  // A window resized while the panel shows lays it out again for the new size.
  void OnRectTransformDimensionsChange() override;

  void Init(EndGameCanvas* canvas);
  void Show();
  // Shown in place of the other orientation's panel when the window turns: the results sequence starts again
  // (an open menu gives way to it) with the results as counted and their records, not counted up from zero.
  void ShowCounted();
  void Hide();
  void UpdateLayout();
  void UpdateAdButtonState();
  void UpdateLegalPanels();
  void ShowMenu();

  // The increase icons' x for the records among the three values, or −45 with none.
  static float IncreaseIconX(float timeWidth, float scoreWidth, float moveWidth);
  // The portrait top padding for a layout group of height h.
  static int PortraitTopPadding(float layoutHeight);
  int ConfettiPlays() const { return _confettiPlays; }

 private:
  static constexpr float ConfettiAnimationDelay = 0.5f;
  static constexpr float StatsUpdateDelay = 1.0f;
  static constexpr float IncreaseIconOffset = 45.0f;
  static constexpr float MinPortraitLayoutPadding = 85.0f;
  static constexpr float MaxPortraitLayoutPadding = 300.0f;
  static constexpr float LandscapeDefaultTopSize = 450.0f;
  void UpdateStats();
  void UpdateEasyToWinView();
  void SetKingAndHeaderTextState(bool state);
  void PlayConfettiAnimation();
  void OnAdConsentConfirmPopupCompleted();
  // The panel's scale in a safe area of the given size for a layout of the given size.
  static float PanelScale(float width, float height, float layoutWidth, float layoutHeight);

  Engine::Handle<Engine::UI::HorizontalOrVerticalLayoutGroup> _layoutGroup;
  float _statsFadeOutDuration = 0.2f;
  float _menuFadeInDuration = 0.3f;
  float _menuInitialScale = 0.6f;
  Engine::Handle<EndGameCanvas> _endGameCanvas;

  // The menu buttons' operations.
  void OnEasyToWinTapped();
  void OnNewGameTapped();
  void OnReplayTapped();
  Engine::Routine UpdateLayoutPadding();
  Engine::Routine DelayedConfettiAnimation(float delay);
  Engine::Routine DelayedStatsUpdate(float delay);
  void SetEasyToWinSprite(const Engine::Render::SpritePtr& sprite);
  void HideCanvas();
  std::vector<EndGameStat*> Stats() const;

  BusListeners _listeners;
  Engine::RoutineHandle _confettiRoutine, _statsRoutine, _layoutRoutine;
  int _confettiPlays = 0;
};
