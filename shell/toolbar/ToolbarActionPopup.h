#pragma once

#include "core/board/BusListeners.h"
#include "core/board/SolitaireOrientation.h"
#include "core/platform/IBackButtonHandler.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <string>

namespace Engine {
class GameObject;
class RectTransform;
namespace UI {
class Button;
class Image;
class Label;
}  // namespace UI
}  // namespace Engine

class BackButtonHandler;
class RewardedAdButton;
class SafeAreaCanvas;

enum class ToolbarActionPopupContent {
  Hint = 0,
  Shuffle = 1,
  DeckNewItem = 2,
  BackgroundNewItem = 3,
  DeckDrained = 4,
  BackgroundDrained = 5
};

// The bubble above the toolbar that offers one action for one toolbar button while the rest of the
// screen is dimmed: a video for more hints or shuffles, or a customization notice. The game clock is
// held while it shows. A notice's close callback runs once, when its bubble has gone, also when a new
// notice replaces it.
class ToolbarActionPopup : public Engine::Component, public IBackButtonHandler {
 public:
  static constexpr const char* Tag = "ToolbarActionPopup";
  static constexpr float DimmingAlpha = 159.0f / 255.0f;

  // Scene data.
  Engine::Handle<Engine::GameObject> _container;
  Engine::Handle<Engine::UI::Image> _containerBackground;
  Engine::Handle<Engine::UI::Label> _titleText, _actionButtonText, _contentText;
  Engine::Handle<Engine::RectTransform> _arrowDownRectTransform;
  Engine::Handle<Engine::RectTransform> _hintRectTransform, _shuffleRectTransform, _settingRectTransform;
  Engine::Handle<BackButtonHandler> _backButtonHandler;
  Engine::Handle<SafeAreaCanvas> _safeAreaCanvas;
  Engine::Handle<RewardedAdButton> _rewardedAdButton;
  Engine::Handle<Engine::UI::Button> _actionButton;

  ToolbarActionPopup() = default;
  ToolbarActionPopup(const ToolbarActionPopup&) = delete;

  // The popup on the object tagged "ToolbarActionPopup", when the scene has one, shown or not.
  static ToolbarActionPopup* Main();

  void DescribeReferences(Engine::References& refs) override;
  void Awake() override;
  void OnDestroy() override;

  void ShowPopup(ToolbarActionPopupContent content);
  void ShowPopup(ToolbarActionPopupContent content, const std::string& contentText, std::function<void()> callback,
                 std::function<void()> buttonAction);
  void ActionButtonTapped();
  void CloseButtonTapped();
  void HandleBackButton() override;
  void DismissPopup(bool animation);
  void OnOrientationChanged(SolitaireOrientation orientation);

  // The title, action button and content texts of a content; the caller's text for the notices.
  struct Texts {
    std::string title, action, content;
  };
  static Texts TextsFor(ToolbarActionPopupContent content, const std::string& callerText);

  ToolbarActionPopupContent ShownContent() const { return _content; }
  bool IsShown() const { return _shown; }

 private:
  void PresentPopup(ToolbarActionPopupContent content);
  // The controls a content offers: the watch-a-video control for the aids' offers and a worn-out item's
  // renewal, the action button for the notices (and for the offers when the scene has no video control).
  void ShowControls(ToolbarActionPopupContent content);
  void UpdateContentText(ToolbarActionPopupContent content, const std::string& text);
  Engine::RectTransform* GetRectTransformForPosition(ToolbarActionPopupContent content);
  void SetAnchorInteractable(bool on);
  void RunCallback();

  BusListeners _listeners;
  std::function<void()> _callback;
  std::function<void()> _buttonAction;
  ToolbarActionPopupContent _content = ToolbarActionPopupContent::Hint;
  bool _shown = false;
  Engine::Handle<Engine::RectTransform> _anchor;
  Engine::Tween _backgroundFade, _popupFade;
};
