#pragma once

// The menu behind the Play button: a panel that slides up from behind the toolbar over a dimmed
// screen with New game, Replay and Easy to win, and above them the terms notice (until the terms are
// accepted) and the ad-consent notice (while consent is asked). Starting a game from it is what
// accepts the terms and grants consent. Each entry runs its canvas action first and the menu's
// handler second: the action's consent gate stops the first tap while the notice was not yet
// displayed, and the handler then displays it.
//
// Opening and closing overlap freely: their tweens are not cancelled, the last one to finish decides.
// While open (with a BackButtonHandler beside it) the menu is on top of the back-key list, once, so
// the back key closes it instead of leaving the game.

#include "core/board/BusListeners.h"
#include "core/platform/IBackButtonHandler.h"
#include "engine/math/Color.h"
#include "engine/runtime/Component.h"

#include <vector>

class AdConsentManager;
class BackButtonHandler;
class TosPpManager;

namespace Engine {
class GameObject;
class RectTransform;
namespace UI {
class Image;
class Label;
}  // namespace UI
}  // namespace Engine

class NewGameMenu : public Engine::Component, public IBackButtonHandler {
 public:
  static constexpr float BottomPadding = 6.0f;
  static constexpr float DimAlpha = 0.3f;

  // Scene data.
  Engine::RectTransform* _panelRectTransform = nullptr;
  Engine::RectTransform* _parentRectTransform = nullptr;
  Engine::GameObject* _dimmedBackground = nullptr;
  Engine::GameObject* _tosPpInfoPanel = nullptr;
  Engine::GameObject* _adConsentInfoPanel = nullptr;
  Engine::UI::Label* _newGameText = nullptr;
  Engine::UI::Label* _replayGameText = nullptr;
  std::vector<Engine::UI::Image*> _buttonBackgroundImages;
  Engine::Color _defaultButtonBackgroundColor = Engine::Color::White();
  float AnimationDuration = 1.0f;

  NewGameMenu() = default;
  NewGameMenu(const NewGameMenu& other);

  // The Play button: opens the main menu, or starts a new game where there is none.
  static void OpenMain();

  bool IsActive() const;
  void UpdateVerticalOffset(float offset);
  void InitialState();
  void UpdateLegalPanels();
  void Open();
  void OpenPanel();
  void ActivateDimmedBackground();
  void Close();
  void ClosePanel();
  void DeactivateDimmedBackground();
  void SetDimAlpha(float alpha);
  void OnNewGame();
  void OnReplayGame();
  void OnEasyToWinGame();
  void OnBackgroundTypeUpdated();
  void HandleBackButton() override { Close(); }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void DescribeReferences(Engine::References& refs) override;

 private:
  // The menu of the game scene's main screen, if there is one.
  static NewGameMenu* MainMenu();
  // The shared part of the three entries; false when the menu stays open for the consent notice.
  bool TakeConsentStep(const char* optInFrom);
  void StartGameFromMenu(const char* tosFrom, const char* optInFrom);
  static TosPpManager* Terms();
  static AdConsentManager* Consent();
  static bool ConsentAsked();

  Engine::UI::Image* _dimmedBackgroundImage = nullptr;
  BackButtonHandler* _backButtonHandler = nullptr;
  float _verticalOffset = 0.0f;
  BusListeners _listeners;
};
