#pragma once

#include "core/board/BusListeners.h"
#include "core/board/SolitaireOrientation.h"
#include "core/platform/IBackButtonHandler.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"
#include "engine/runtime/Routine.h"
#include "engine/tween/Tween.h"
#include "ui/ToolbarTooltip.h"

#include <functional>
#include <optional>
#include <string>

namespace Engine {
class GameObject;
class RectTransform;
namespace UI {
class Button;
class CanvasGroup;
class Image;
class Label;
}  // namespace UI
}  // namespace Engine

class BackButtonHandler;
class SafeAreaCanvas;

// The short message bubble over a toolbar or menu button. A refusal (red, types 0 to 4) dims the
// screen and disables the button it points at; information leaves both alone. Auto-closing bubbles
// close after 4 s (information) or 5 s (refusals). The game clock is held while a bubble shows.
//
// A bubble asked for while another is shown takes over its texts and actions without moving or
// re-timing; the replaced bubble's close callback runs at that moment, so every caller's callback
// runs exactly once.
class ToolbarTooltipPopup : public ToolbarTooltip, public IBackButtonHandler {
 public:
  struct Request {
    ToolbarTooltipPopupType type;
    ToolbarTooltipPopupContent content;
    bool forButton;
    bool autoClose;
  };
  static constexpr float DimmingAlpha = 159.0f / 255.0f;

  // Scene data.
  Engine::Handle<Engine::GameObject> _container;
  Engine::Handle<Engine::UI::Image> _containerBackground;
  Engine::Handle<Engine::UI::Image> _background;
  Engine::Render::SpritePtr _blueBackgroundSprite, _redBackgroundSprite;
  // Tints of the two looks, for bubbles drawn from one white sprite.
  Engine::Color _blueColor = Engine::Color::White(), _redColor = Engine::Color::White();
  Engine::Handle<Engine::UI::Label> _titleText, _contentText;
  Engine::Handle<Engine::RectTransform> _arrowDownRectTransform;
  Engine::Handle<Engine::RectTransform> _hintRectTransform, _shuffleRectTransform;
  Engine::Handle<Engine::RectTransform> _playRectTransform, _dailyChallengeButtonTransform, _settingsButtonTransform;
  Engine::Handle<BackButtonHandler> _backButtonHandler;
  Engine::Handle<SafeAreaCanvas> _safeAreaCanvas;
  Engine::Handle<Engine::RectTransform> _easyToWinButton;
  Engine::Handle<Engine::RectTransform> _easyToWinButtonParent;
  Engine::Handle<Engine::UI::Button> _button;

  ToolbarTooltipPopup() = default;
  ToolbarTooltipPopup(const ToolbarTooltipPopup&) = delete;

  void DescribeReferences(Engine::References& refs) override;
  void Awake() override;
  void OnDestroy() override;

  void ShowPopup(ToolbarTooltipPopupType type, ToolbarTooltipPopupContent content, bool forButton, bool autoClose,
                 std::function<void()> callback, std::function<void()> buttonAction) override;
  void ClosePopup();
  void HandleBackButton() override;
  void OnOrientationChanged(SolitaireOrientation orientation);
  void UpdateContentText(const std::string& text);
  void DismissPopup(bool animation);

  // Per type: whether it behaves as information (blue look, no dimming) and its auto-close time.
  static bool IsBlueType(ToolbarTooltipPopupType type);
  static float AutoCloseSeconds(ToolbarTooltipPopupType type) {
    return IsBlueType(type) ? BlueCloseSeconds : RedCloseSeconds;
  }
  // The title and text terms of a type; an empty text term keeps the previous text.
  static std::string TitleTerm(ToolbarTooltipPopupType type);
  static std::string TextTerm(ToolbarTooltipPopupType type, ToolbarTooltipPopupContent content);

  // The tooltip last asked for; none before the first.
  const std::optional<Request>& Shown() const { return _shown; }
  bool IsPresented() const { return _isPresented; }

 private:
  static constexpr float BlueCloseSeconds = 4.0f;
  static constexpr float RedCloseSeconds = 5.0f;
  static bool IsKnownType(ToolbarTooltipPopupType type);

  void UpdateBackground(ToolbarTooltipPopupType type);
  void UpdateTitle(ToolbarTooltipPopupType type);
  void UpdateContent(ToolbarTooltipPopupType type, ToolbarTooltipPopupContent content);
  void PresentPopup(ToolbarTooltipPopupContent content, bool autoClose);
  void PresentPopupForButton(bool autoClose);
  void BeginPresenting();
  void FadeIn(bool dimmed);
  void FinishPresenting(bool autoClose);
  Engine::RectTransform* GetRectTransformForPosition(ToolbarTooltipPopupContent content);
  Engine::Routine CloseAfter5Seconds();
  Engine::GameObject* Bubble();
  Engine::UI::CanvasGroup* BubbleGroup();
  Engine::UI::CanvasGroup* BackgroundGroup();
  void SetAnchorInteractable(Engine::RectTransform* anchor, bool on);

  BusListeners _listeners;
  std::optional<Request> _shown;
  std::function<void()> _callback;
  std::function<void()> _buttonAction;
  ToolbarTooltipPopupType _type = ToolbarTooltipPopupType::AdLimit;
  ToolbarTooltipPopupContent _content = ToolbarTooltipPopupContent::Hint;
  bool _isPresented = false;
  bool _isTypeBlue = false;
  Engine::RoutineHandle _dismissPopupFrameRoutine;
  Engine::Vector2 _originalOffsetMax, _originalOffsetMin, _originalSize;
  Engine::Handle<Engine::RectTransform> _disabledAnchor;
  Engine::Tween _backgroundFade, _bubbleFade;
};
