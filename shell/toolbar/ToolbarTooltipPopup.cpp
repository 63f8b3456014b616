/*
 * Shows one tooltip bubble at a time, either pointing at a toolbar button or lifting the
 * easy-to-win button above the dimming. `ShowPopup` stores the request, sets colours and texts,
 * then takes one of two presenting paths that share `BeginPresenting`, `FadeIn` and
 * `FinishPresenting`. `_isTypeBlue`, set with the colours, later decides dimming, tap blocking and
 * closing time, so the look must be updated before presenting. Timer, back button, orientation and
 * taps close through `DismissPopup`, which undoes the changes to the buttons and runs the callback
 * after the fade.
 */
#include "shell/toolbar/ToolbarTooltipPopup.h"

#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/bus/SolitaireStopwatch.h"
#include "core/platform/BackButtonHandler.h"
#include "daily_challenge/CalendarUtils.h"
#include "engine/resources/Localization.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/References.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "shell/toolbar/ToolbarPopupPlacement.h"

#include <utility>

namespace {

using Engine::Localization;
using Engine::Tweens;
using Type = ToolbarTooltipPopupType;
using Content = ToolbarTooltipPopupContent;
using Blocker = SolitaireStopwatch::StopwatchBlocker;

// Adding and removing go through here, so both name the same blocker.
void PostBlocker(std::string_view message) {
  SolitaireMessenger::Broadcast<Blocker>(message, Blocker::ToolbarTooltip);
}

}  // namespace

void ToolbarTooltipPopup::DescribeReferences(Engine::References& refs) {
  refs.Required("_container", _container);
  refs.Required("_containerBackground", _containerBackground);
  refs.Required("_background", _background);
  refs.Required("_blueBackgroundSprite", _blueBackgroundSprite);
  refs.Required("_redBackgroundSprite", _redBackgroundSprite);
  refs.Required("_titleText", _titleText);
  refs.Required("_contentText", _contentText);
  refs.Required("_arrowDownRectTransform", _arrowDownRectTransform);
  refs.Required("_hintRectTransform", _hintRectTransform);
  refs.Required("_shuffleRectTransform", _shuffleRectTransform);
  refs.Required("_playRectTransform", _playRectTransform);
  refs.Required("_dailyChallengeButtonTransform", _dailyChallengeButtonTransform);
  refs.Required("_settingsButtonTransform", _settingsButtonTransform);
  refs.Required("_backButtonHandler", _backButtonHandler);
  refs.Required("_safeAreaCanvas", _safeAreaCanvas);
  refs.Required("_easyToWinButton", _easyToWinButton);
  refs.Required("_easyToWinButtonParent", _easyToWinButtonParent);
  refs.Optional("_button", _button);
}

void ToolbarTooltipPopup::Awake() {
  ToolbarPopupPlacement::LiftAboveBottomInset(GetGameObject(), _safeAreaCanvas.Get());
  _listeners.Add(SolitaireMessengerEvents::OrientationChanged,
                 Callback<SolitaireOrientation>(this, &ToolbarTooltipPopup::OnOrientationChanged));
  if (_button) {
    _button->OnClick().AddListener([this] {
      // The dismissal starts before the action runs; with a fade to wait for, the close callback
      // comes after the action.
      DismissPopup(true);
      if (_buttonAction) { _buttonAction(); }
    });
  }
  // Built shown so that it wakes with the scene; hidden until asked for.
  if (!_isPresented && _container) {
    _container->SetActive(false);
    Bubble()->SetActive(false);
  }
}

void ToolbarTooltipPopup::OnDestroy() {
  _listeners.RemoveAll();
}

// Guards the updates of colour, title and body: for a value outside 0 to 17 each of them returns
// early, and the bubble keeps its previous look and texts.
bool ToolbarTooltipPopup::IsKnownType(Type type) {
  int v = static_cast<int>(type);
  return v >= 0 && v <= 17;
}

// Splits the types by number, 0 to 4 for refusals and 5 to 17 for information. The enum's
// numbering therefore carries meaning: a refusal added with a higher number would be treated as
// information.
bool ToolbarTooltipPopup::IsBlueType(Type type) {
  int v = static_cast<int>(type);
  return v >= 5 && v <= 17;
}

// Gives the localization key, not the text; several types share one title.
std::string ToolbarTooltipPopup::TitleTerm(Type type) {
  switch (type) {
    case Type::AdLimit:
      return "LimitReached";
    case Type::NotExist:
    case Type::Offline:
    case Type::NoFill:
    case Type::CcpaNotAllowed:
      return "Sorry";
    case Type::EasyToWin:
    case Type::EasyToWinTutorial:
      return "EasyToWin";
    case Type::DailyChallengeDailyOffer:
    case Type::DailyChallengePlayTodayChallenge:
    case Type::DailyChallengeSpecialEventActive:
    case Type::DailyChallengeSpecialEventEndSoon:
    case Type::DailyChallengeDataFetch:
      return "DailyChallengeEventPopUpHeader_DailyChallenge";
    case Type::DeckCustomizationFirstTime:
      return "DCNewDecks";
    case Type::DeckCustomizationNewDecksAvailable:
      return "DCNewDeckAvailable";
    case Type::DeckCustomizationDrained:
      return "DCDeckDurability";
    case Type::BackgroundCustomizationFirstTime:
      return "BackgroundCustomizationFirstTime";
    case Type::BackgroundCustomizationNewBackgroundAvailable:
      return "BackgroundCustomizationNewBackgroundAvailable";
    case Type::BackgroundCustomizationDrained:
      return "BackgroundCustomizationDrained";
  }
  return {};
}

// Also a localization key. Only `NotExist` and `Offline` depend on the content; the other types
// give one key whatever the content is.
std::string ToolbarTooltipPopup::TextTerm(Type type, Content content) {
  switch (type) {
    case Type::AdLimit:
      return "LimitWarning";
    case Type::NotExist:
      return content == Content::Hint ? "NoHintWarning" : content == Content::Shuffle ? "NoShuffleWarning" : "";
    case Type::Offline:
      switch (content) {
        case Content::Hint:
          return "OfflineHintWarning";
        case Content::Shuffle:
          return "OfflineShuffleWarning";
        case Content::EasyToWin:
          return "WH_Tooltip_Offline";
        default:
          return "";
      }
    case Type::NoFill:
      return "NoAdWarning";
    case Type::CcpaNotAllowed:
      return "TooltipCcpa";
    case Type::EasyToWin:
      return "WH_Tooltip_Content";
    case Type::EasyToWinTutorial:
      return "WH_Tooltip_Tutorial";
    case Type::DailyChallengeDailyOffer:
      return "DailyChallengeButtonTooltipDailyOffer";
    case Type::DailyChallengePlayTodayChallenge:
      return "DailyChallengeButtonTooltipPlayToday";
    case Type::DailyChallengeSpecialEventActive:
      return "DailyChallengeButtonTooltipSpecialEventActive";
    case Type::DailyChallengeSpecialEventEndSoon:
      return "DailyChallengeButtonTooltipSpecialEventSoonEnds";
    case Type::DailyChallengeDataFetch:
      return "DailyChallengeButtonTooltipDataFetch";
    case Type::DeckCustomizationFirstTime:
      return "DCNewDecksContent";
    case Type::DeckCustomizationNewDecksAvailable:
      return "DCNewDeckAvailableContent";
    case Type::DeckCustomizationDrained:
      return "DCDeckDurabilityContent";
    case Type::BackgroundCustomizationFirstTime:
      return "BackgroundCustomizationFirstTimeContent";
    case Type::BackgroundCustomizationNewBackgroundAvailable:
      return "BackgroundCustomizationNewBackgroundAvailableContent";
    case Type::BackgroundCustomizationDrained:
      return "BackgroundCustomizationDrainedContent";
  }
  return {};
}

void ToolbarTooltipPopup::ShowPopup(Type type, Content content, bool forButton, bool autoClose,
                                    std::function<void()> callback, std::function<void()> buttonAction) {
  _shown = Request{type, content, forButton, autoClose};
  // The replaced bubble's caller is done with: its callback runs now rather than never.
  if (std::function<void()> replaced = std::exchange(_callback, nullptr)) { replaced(); }
  _callback = std::move(callback);
  _buttonAction = std::move(buttonAction);
  _type = type;
  _content = content;
  UpdateBackground(type);
  UpdateTitle(type);
  UpdateContent(type, content);
  // A bubble for the button ignores the content when placing itself; the other kind uses it to
  // find the button to point at.
  if (forButton) {
    PresentPopupForButton(autoClose);
  } else {
    PresentPopup(content, autoClose);
  }
}

void ToolbarTooltipPopup::UpdateBackground(Type type) {
  if (!IsKnownType(type)) { return; }
  _isTypeBlue = IsBlueType(type);
  // Two separate choices: the drained notices look red but remain information.
  // `DeckCustomizationDrained` gets the red sprite and arrow, yet `_isTypeBlue` stays true, so on
  // the pointing path it neither dims the screen nor locks its button, and it uses the blue
  // closing time.
  bool blueSprite =
      _isTypeBlue && type != Type::DeckCustomizationDrained && type != Type::BackgroundCustomizationDrained;
  if (_background) {
    _background->SetSprite(blueSprite ? _blueBackgroundSprite : _redBackgroundSprite);
    _background->SetColor(blueSprite ? _blueColor : _redColor);
  }
  // The arrow is part of the bubble's look.
  if (auto* arrow = _arrowDownRectTransform
                        ? _arrowDownRectTransform->GetGameObject()->GetComponent<Engine::UI::Image>()
                        : nullptr) {
    arrow->SetColor(blueSprite ? _blueColor : _redColor);
  }
}

void ToolbarTooltipPopup::UpdateTitle(Type type) {
  if (!IsKnownType(type) || !_titleText) { return; }
  _titleText->SetText(Localization::Translate(TitleTerm(type)));
}

void ToolbarTooltipPopup::UpdateContent(Type type, Content content) {
  if (!IsKnownType(type)) { return; }
  std::string term = TextTerm(type, content);
  // An empty key leaves the body text as it is, for instance `NotExist` with a content other than
  // `Hint` or `Shuffle`.
  if (term.empty()) { return; }
  std::string text = Localization::Translate(term);
  if (type == Type::CcpaNotAllowed) {
    // The translated sentence takes the aid's name as its argument; any content but `Shuffle`
    // gives the hint's name.
    text = Localization::FormatText(text, {Localization::Translate(content == Content::Shuffle ? "Shuffle" : "Hint")});
  } else if (type >= Type::DailyChallengeDailyOffer && type <= Type::DailyChallengeSpecialEventEndSoon) {
    // The range test above relies on the order of the enum, so a type placed between its two ends
    // also gets its text divided.
    text = CalendarUtils::GetSentenceDividedString(text);
  }
  UpdateContentText(text);
}

void ToolbarTooltipPopup::UpdateContentText(const std::string& text) {
  if (_contentText) { _contentText->SetText(text); }
}

Engine::GameObject* ToolbarTooltipPopup::Bubble() {
  return GetGameObject();
}

Engine::UI::CanvasGroup* ToolbarTooltipPopup::BubbleGroup() {
  return GetGameObject()->GetComponent<Engine::UI::CanvasGroup>();
}

Engine::UI::CanvasGroup* ToolbarTooltipPopup::BackgroundGroup() {
  return _containerBackground ? _containerBackground->GetGameObject()->GetComponent<Engine::UI::CanvasGroup>()
                              : nullptr;
}

// Finding the anchor also switches the button copies: the hint or shuffle copy shows only for its
// own content, and for other contents both are hidden. The result may be null, which the callers'
// next steps accept.
Engine::RectTransform* ToolbarTooltipPopup::GetRectTransformForPosition(Content content) {
  if (_hintRectTransform) { _hintRectTransform->GetGameObject()->SetActive(content == Content::Hint); }
  if (_shuffleRectTransform) { _shuffleRectTransform->GetGameObject()->SetActive(content == Content::Shuffle); }
  switch (content) {
    case Content::Hint:
      return _hintRectTransform.Get();
    case Content::Shuffle:
      return _shuffleRectTransform.Get();
    case Content::EasyToWin:
      return _playRectTransform.Get();
    case Content::DailyChallenge:
      return _dailyChallengeButtonTransform.Get();
    case Content::DeckCustomization:
    case Content::BackgroundCustomization:
      return _settingsButtonTransform.Get();
  }
  return nullptr;
}

void ToolbarTooltipPopup::SetAnchorInteractable(Engine::RectTransform* anchor, bool on) {
  if (!anchor) { return; }
  if (auto* button = anchor->GetGameObject()->GetComponent<Engine::UI::Button>()) { button->SetInteractable(on); }
}

void ToolbarTooltipPopup::BeginPresenting() {
  // A bubble still fading out is taken over, not closed a second time.
  _backgroundFade.Kill();
  // The closing fade ends by hiding the bubble, so left running it would take away the one being
  // shown.
  _bubbleFade.Kill();
  PostBlocker(SolitaireMessengerEvents::StopwatchAddBlocker);
  // Both presenting paths test this flag before coming here; it marks the bubble as open until a
  // dismissal starts.
  _isPresented = true;
  if (_container) { _container->SetActive(true); }
  Bubble()->SetActive(true);
}

void ToolbarTooltipPopup::FadeIn(bool dimmed) {
  // The background fades in over 0.2 seconds and the bubble follows from 0.2 to 0.5. Without a
  // group the matching fade is left out.
  if (Engine::UI::CanvasGroup* background = BackgroundGroup()) {
    background->SetInteractable(true);
    // A refusal holds the screen behind its dimming; information lets taps through to the game.
    background->SetBlocksRaycasts(dimmed);
    _backgroundFade = Tweens::Fade(*background, 1.0f, 0.2f).SetLink(this);
  }
  if (Engine::UI::CanvasGroup* bubble = BubbleGroup()) {
    _bubbleFade = Tweens::Fade(*bubble, 1.0f, 0.3f).SetDelay(0.2f).SetLink(this);
  }
}

void ToolbarTooltipPopup::FinishPresenting(bool autoClose) {
  if (autoClose) {
    // An earlier timer is stopped first, or it would close this bubble before its own time is up.
    StopRoutine(_dismissPopupFrameRoutine);
    _dismissPopupFrameRoutine = StartRoutine(CloseAfter5Seconds());
  }
  if (_backButtonHandler) { _backButtonHandler->Register(this); }
  // With no margin, a bubble wider than the container becomes exactly as wide as it.
  ToolbarPopupPlacement::FitWidth(_container.Get(), GetGameObject(), 0.0f);
}

void ToolbarTooltipPopup::PresentPopup(Content content, bool autoClose) {
  // While a bubble is up, the new colours and texts have already been applied to it; presenting
  // again would post a second blocker and register the back button twice.
  if (_isPresented) { return; }
  BeginPresenting();
  Engine::RectTransform* anchor = GetRectTransformForPosition(content);
  if (_containerBackground) {
    // Information leaves the background fully transparent, and a refusal dims it.
    _containerBackground->SetColor(_isTypeBlue ? Engine::Color{0, 0, 0, 0} : Engine::Color{0, 0, 0, DimmingAlpha});
  }
  ToolbarPopupPlacement::PointArrowAt(_arrowDownRectTransform.Get(), anchor, GetGameObject(), _container.Get());
  if (!_isTypeBlue) {
    SetAnchorInteractable(anchor, false);
    // Remembered on its own because `_content` can change while the bubble is up; looking the
    // anchor up again at closing could free the wrong button and leave this one locked.
    _disabledAnchor = anchor;
  }
  FadeIn(!_isTypeBlue);
  FinishPresenting(autoClose);
}

void ToolbarTooltipPopup::PresentPopupForButton(bool autoClose) {
  if (_isPresented) { return; }
  BeginPresenting();
  // Neither copy belongs here: the button this bubble is about is the real one, lifted below.
  if (_hintRectTransform) { _hintRectTransform->GetGameObject()->SetActive(false); }
  if (_shuffleRectTransform) { _shuffleRectTransform->GetGameObject()->SetActive(false); }
  SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::ShouldHideMenuBannerAd);
  if (_easyToWinButton) {
    // Saved before the move to another parent, because keeping the place on screen can change
    // these values. `DismissPopup` puts them back.
    _originalOffsetMin = _easyToWinButton->OffsetMin();
    _originalOffsetMax = _easyToWinButton->OffsetMax();
    _originalSize = _easyToWinButton->SizeDelta();
    // Lifted above the dimming and below the bubble, where it was on screen.
    Engine::Transform* layer = GetGameObject()->GetTransform()->Parent();
    _easyToWinButton->GetGameObject()->GetTransform()->SetParent(layer, true);
    // Moving the button to the layer puts it after the bubble among the siblings, so the bubble is
    // made last again to be drawn on top.
    GetGameObject()->GetTransform()->SetAsLastSibling();
    SetAnchorInteractable(_easyToWinButton.Get(), false);
  }
  // This path dims and blocks taps for every type, without looking at `_isTypeBlue`.
  if (_containerBackground) { _containerBackground->SetColor({0, 0, 0, DimmingAlpha}); }
  FadeIn(true);
  FinishPresenting(autoClose);
}

Engine::Routine ToolbarTooltipPopup::CloseAfter5Seconds() {
  // The wait comes from the two constants, not from the method's name, and is chosen by the type's
  // group rather than by the sprite's colour.
  co_yield Engine::WaitForSeconds{_isTypeBlue ? BlueCloseSeconds : RedCloseSeconds};
  DismissPopup(true);
}

void ToolbarTooltipPopup::ClosePopup() {
  if (_isPresented) { DismissPopup(true); }
}

void ToolbarTooltipPopup::HandleBackButton() {
  DismissPopup(true);
}

void ToolbarTooltipPopup::OnOrientationChanged(SolitaireOrientation) {
  DismissPopup(false);
}

void ToolbarTooltipPopup::DismissPopup(bool animation) {
  // Done even when no bubble is open, so neither the back button nor a timer stays behind.
  if (_backButtonHandler) { _backButtonHandler->Unregister(this); }
  StopRoutine(_dismissPopupFrameRoutine);
  if (!_isPresented) { return; }
  // Cleared before the fade, so a request that arrives while the bubble fades is presented instead
  // of being turned away by the early return.
  _isPresented = false;
  // The parent tells whether the button is lifted at the moment. A bubble that only pointed at
  // something leaves it at home, and this block, with its banner message, is skipped.
  if (_easyToWinButton && _easyToWinButtonParent &&
      _easyToWinButton->GetGameObject()->GetTransform()->Parent() !=
          _easyToWinButtonParent->GetGameObject()->GetTransform()) {
    _easyToWinButton->GetGameObject()->GetTransform()->SetParent(
        _easyToWinButtonParent->GetGameObject()->GetTransform(), false);
    SetAnchorInteractable(_easyToWinButton.Get(), true);
    // The layout values go back only after the return to the old parent, since they are measured
    // against it.
    _easyToWinButton->SetOffsetMin(_originalOffsetMin);
    _easyToWinButton->SetOffsetMax(_originalOffsetMax);
    _easyToWinButton->SetSizeDelta(_originalSize);
    SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::ShouldShowMenuBannerAd);
  }
  // The refused button takes taps again once its bubble goes.
  if (_disabledAnchor) {
    SetAnchorInteractable(_disabledAnchor.Get(), true);
    _disabledAnchor = nullptr;
  }
  float d = animation ? 0.2f : 0.0f;
  Engine::UI::CanvasGroup* background = BackgroundGroup();
  if (background) {
    // The background stops taking input as the close starts, so taps are not held back during the
    // fade.
    background->SetInteractable(false);
    background->SetBlocksRaycasts(false);
    _backgroundFade.Kill();
    _backgroundFade = Tweens::Fade(*background, 0.0f, d).SetLink(this);
  }
  // The bubble is hidden and its blocker removed before the callback runs. A callback that shows
  // another bubble then adds a fresh blocker and is not followed by steps that would undo it.
  auto closed = [this] {
    if (_container) { _container->SetActive(false); }
    Bubble()->SetActive(false);
    PostBlocker(SolitaireMessengerEvents::StopwatchRemoveBlocker);
    if (std::function<void()> callback = std::exchange(_callback, nullptr)) { callback(); }
  };
  _bubbleFade.Kill();
  if (Engine::UI::CanvasGroup* bubble = BubbleGroup()) {
    // `d` serves as both delay and length. With animation the background fades until 0.2 seconds,
    // the bubble from 0.2 to 0.4, and `closed` runs at the end; without it both are 0.
    _bubbleFade = Tweens::Fade(*bubble, 0.0f, d).SetDelay(d).SetLink(this).OnComplete(closed);
  } else {
    // With no group to fade, the callback runs before `DismissPopup` returns.
    closed();
  }
}
