#pragma once

#include "core/platform/IBackButtonHandler.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"
#include "engine/tween/Tween.h"

namespace Engine {
class GameObject;
namespace UI {
class Label;
}
}  // namespace Engine

class BackButtonHandler;
class RewardedAdButton;

// Between games, after the game dealt from the last easy-to-win hand was won: offers more hands for a
// video. It is the easy-to-win task of the between-games queue and completes that task once, when it
// has closed, however it was closed.
class EasyToWinPopup : public Engine::Component, public IBackButtonHandler {
 public:
  // Scene data.
  Engine::Handle<Engine::GameObject> _container;
  Engine::Handle<Engine::UI::Label> _titleText, _contentText, _buttonText;
  Engine::Handle<BackButtonHandler> _backButtonHandler;
  Engine::Handle<RewardedAdButton> _rewardedAdButton;

  EasyToWinPopup() = default;
  EasyToWinPopup(const EasyToWinPopup&) = delete;

  void DescribeReferences(Engine::References& refs) override;
  void Awake() override;
  void ShowPopup();
  void OnWatchButtonTapped();
  void OnCloseButtonTapped();
  void HandleBackButton() override;
  void PresentPopup();
  void DismissPopup(bool animation);

  bool IsShown() const { return _shown; }

 private:
  bool _shown = false;
  bool _dismissing = false;
  Engine::Tween _containerFade, _popupFade;
};
