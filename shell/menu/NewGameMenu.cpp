/*
 * Slides a panel in and out by tweening its pivot and anchored position, and puts the legal steps
 * in front of starting a game. Open refreshes the notices, then runs the panel and the dimmed
 * background side by side; Close reverses both. The entry handlers pass through TakeConsentStep
 * and close the menu only when it returns true. Objects are switched on before their tweens start
 * and off when the closing tweens complete. The terms and consent managers are looked up on each
 * use and may be absent.
 */
#include "shell/menu/NewGameMenu.h"

#include "core/aids/EasyToWinManager.h"
#include "core/aids/ShuffleManager.h"
#include "core/board/Board.h"
#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/platform/BackButtonHandler.h"
#include "customization/BackgroundCustomizationCoordinator.h"
#include "engine/resources/Localization.h"
#include "engine/runtime/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "operations/AdConsentManager.h"
#include "operations/OperationServices.h"
#include "operations/QTrackEvents.h"
#include "operations/TosPpManager.h"
#include "shell/effects/UIExtensions.h"
#include "shell/main/CanvasActions.h"

#include <cmath>

namespace {

using E = SolitaireMessengerEvents;

void SetShown(Engine::GameObject* object, bool shown) {
  if (object) { object->SetActive(shown); }
}

bool Shown(const Engine::GameObject* object) {
  return object && object->ActiveInHierarchy();
}

}  // namespace

// The cached image, the back-button handler and the listeners are left out: Awake and Start set
// them up for the copy.
NewGameMenu::NewGameMenu(const NewGameMenu& other)
    : Engine::Component(other),
      _panelRectTransform(other._panelRectTransform),
      _parentRectTransform(other._parentRectTransform),
      _dimmedBackground(other._dimmedBackground),
      _tosPpInfoPanel(other._tosPpInfoPanel),
      _adConsentInfoPanel(other._adConsentInfoPanel),
      _newGameText(other._newGameText),
      _replayGameText(other._replayGameText),
      _buttonBackgroundImages(other._buttonBackgroundImages),
      _defaultButtonBackgroundColor(other._defaultButtonBackgroundColor),
      AnimationDuration(other.AnimationDuration),
      _verticalOffset(other._verticalOffset) {}

void NewGameMenu::RemapReferences(const Engine::ObjectRemap& map) {
  _panelRectTransform = map(_panelRectTransform);
  _parentRectTransform = map(_parentRectTransform);
  _dimmedBackground = map(_dimmedBackground);
  _tosPpInfoPanel = map(_tosPpInfoPanel);
  _adConsentInfoPanel = map(_adConsentInfoPanel);
  _newGameText = map(_newGameText);
  _replayGameText = map(_replayGameText);
  for (auto*& image : _buttonBackgroundImages) { image = map(image); }
}

NewGameMenu* NewGameMenu::MainMenu() {
  return Engine::GameObject::FindObjectOfType<NewGameMenu>(true);
}

void NewGameMenu::OpenMain() {
  if (NewGameMenu* menu = MainMenu()) {
    menu->Open();
  } else {
    CanvasActions::NewGame();
  }
}

TosPpManager* NewGameMenu::Terms() {
  OperationServices* services = OperationServices::MainOperationServices();
  return services ? services->TosPpManager() : nullptr;
}

AdConsentManager* NewGameMenu::Consent() {
  OperationServices* services = OperationServices::MainOperationServices();
  return services ? services->AdConsentManager() : nullptr;
}

// Reads as not asked when the services or the manager are absent, so the menu banner messages then
// go out unhindered.
bool NewGameMenu::ConsentAsked() {
  AdConsentManager* consent = Consent();
  return consent && consent->ShouldShowAdConsent();
}

void NewGameMenu::Awake() {
  if (_dimmedBackground) { _dimmedBackgroundImage = _dimmedBackground->GetComponent<Engine::UI::Image>(); }
  _backButtonHandler = GetComponent<BackButtonHandler>();
}

void NewGameMenu::Start() {
  InitialState();
  if (_newGameText) { _newGameText->SetText(Engine::Localization::Translate("NewGame")); }
  if (_replayGameText) { _replayGameText->SetText(Engine::Localization::Translate("ReplayGame")); }
  if (_parentRectTransform) { _parentRectTransform->GetGameObject()->SetActive(false); }
  // The consent notice wakes with the scene (so it hears the confirmation popup's decision) and then
  // waits hidden until the consent manager asks for it.
  SetShown(_adConsentInfoPanel, false);
  _listeners.Add(E::BackgroundCustomizationUpdateBackgroundType,
                 Callback<>(this, &NewGameMenu::OnBackgroundTypeUpdated));
}

void NewGameMenu::OnDestroy() {
  _listeners.RemoveAll();
  if (_backButtonHandler) { _backButtonHandler->Unregister(this); }
}

bool NewGameMenu::IsActive() const {
  return _parentRectTransform && _parentRectTransform->GetGameObject()->ActiveInHierarchy();
}

void NewGameMenu::UpdateVerticalOffset(float offset) {
  // Either sign is accepted: -80 is kept as 80. The value takes effect at the next OpenPanel.
  _verticalOffset = std::fabs(offset);
}

void NewGameMenu::InitialState() {
  // Pivot y = 1 is the closed pose, the one ClosePanel returns to: the panel's top edge sits at
  // its anchored position and its body hangs below.
  if (_panelRectTransform) { _panelRectTransform->SetPivot({1, 1}); }
  SetShown(_dimmedBackground, false);
}

void NewGameMenu::UpdateLegalPanels() {
  TosPpManager* terms = Terms();
  // Without a terms manager the terms count as accepted. While they are not accepted the method
  // stops early, so consent is neither shown nor marked as displayed, and TakeConsentStep brings
  // it up on a later tap if it is asked.
  bool accepted = !terms || terms->AcceptedTosPp();
  SetShown(_tosPpInfoPanel, !accepted);
  if (!accepted) { return; }
  bool asked = ConsentAsked();
  SetShown(_adConsentInfoPanel, asked);
  if (!asked) { return; }
  // Marked as displayed only when it is: a consent asked later in the run (the experiments arrived after
  // the menu opened) must still be shown before a tap may record it.
  QTrackEvents::SendAdConsentDisplay();
  if (AdConsentManager* consent = Consent()) { consent->DidShowAdConsent(); }
}

void NewGameMenu::Open() {
  Board* board = Board::MainBoard();
  std::int64_t seed = board ? static_cast<std::int64_t>(board->GetGameEngine().GetSeedNumber()) : 0;
  // Sent before the blocker check, so a tap during a running shuffle is counted although nothing
  // opens. Without a board the seed is 0.
  QTrackEvents::SendPlayClicked(EasyToWinManager::Instance().IsWinnableHandFlowActive, seed);
  if (ShuffleManager::ShuffleRunningButtonBlocker) { return; }
  UpdateLegalPanels();
  OpenPanel();
  ActivateDimmedBackground();
}

void NewGameMenu::OpenPanel() {
  SolitaireMessenger::Broadcast<>(E::NewGameMenuWillAppear);
  SolitaireMessenger::Broadcast<bool>(E::NewGameMenuVisibilityChanged, true);
  if (_backButtonHandler) {
    _backButtonHandler->Unregister(this);
    _backButtonHandler->Register(this);
  }
  if (_parentRectTransform) {
    _parentRectTransform->GetGameObject()->SetActive(true);
    // The padding taken off here is what the panel's rise adds back: an offset of 80 puts the
    // parent's lower edge at 74, and the panel's anchored position ends at 6.
    _parentRectTransform->SetOffsetMin({0, _verticalOffset - BottomPadding});
  }
  if (!_panelRectTransform) { return; }
  // The callback captures nothing and asks about consent when the slide ends, so an answer given
  // during the motion counts.
  Engine::Tweens::PivotTo(*_panelRectTransform, {1, 0}, AnimationDuration).OnComplete([] {
    if (!ConsentAsked()) { SolitaireMessenger::Broadcast<>(E::ShouldShowMenuBannerAd); }
  });
  Engine::Tweens::AnchorPosY(*_panelRectTransform, BottomPadding, AnimationDuration);
}

void NewGameMenu::ActivateDimmedBackground() {
  SetShown(_dimmedBackground, true);
  SetDimAlpha(0);
  if (_dimmedBackgroundImage) { Engine::Tweens::Fade(*_dimmedBackgroundImage, DimAlpha, AnimationDuration); }
}

void NewGameMenu::Close() {
  ClosePanel();
  DeactivateDimmedBackground();
}

void NewGameMenu::ClosePanel() {
  if (_backButtonHandler) { _backButtonHandler->Unregister(this); }
  if (!ConsentAsked()) { SolitaireMessenger::Broadcast<>(E::ShouldHideMenuBannerAd); }
  if (!_panelRectTransform) { return; }
  // The callback holds a Handle because the menu can be destroyed before the tween ends. The
  // visibility message goes out in either case; only the hiding is skipped. True is announced when
  // opening begins, false when closing has ended.
  Engine::Handle<NewGameMenu> self = this;
  Engine::Tweens::PivotTo(*_panelRectTransform, {1, 1}, AnimationDuration).OnComplete([self] {
    SolitaireMessenger::Broadcast<bool>(E::NewGameMenuVisibilityChanged, false);
    if (NewGameMenu* menu = self.Get(); menu && menu->_parentRectTransform) {
      menu->_parentRectTransform->GetGameObject()->SetActive(false);
    }
  });
  Engine::Tweens::AnchorPosY(*_panelRectTransform, 0, AnimationDuration);
}

void NewGameMenu::DeactivateDimmedBackground() {
  if (!_dimmedBackgroundImage) {
    SetShown(_dimmedBackground, false);
    return;
  }
  Engine::Handle<NewGameMenu> self = this;
  Engine::Tweens::Fade(*_dimmedBackgroundImage, 0, AnimationDuration).OnComplete([self] {
    if (NewGameMenu* menu = self.Get()) { SetShown(menu->_dimmedBackground, false); }
  });
}

void NewGameMenu::SetDimAlpha(float alpha) {
  UIExtensions::ChangeAlpha(_dimmedBackgroundImage, alpha);
}

// True lets the caller go on. With consent asked but not yet visible, the tap only displays the
// notice, records the terms as accepted and returns false. Once the manager reports the notice as
// visible, the next tap grants consent, hides the notice and returns true. A null optInFrom skips
// the opt-in event.
bool NewGameMenu::TakeConsentStep(const char* optInFrom) {
  AdConsentManager* consent = Consent();
  if (!consent || !consent->ShouldShowAdConsent()) { return true; }
  if (!consent->IsVisibleAdConsent()) {
    SetShown(_adConsentInfoPanel, true);
    QTrackEvents::SendAdConsentDisplay();
    consent->DidShowAdConsent();
    if (TosPpManager* terms = Terms()) { terms->AcceptTosPP(); }
    return false;
  }
  consent->GrantedAdConsent();
  SetShown(_adConsentInfoPanel, false);
  if (optInFrom) { QTrackEvents::SendAdConsentOptIn(optInFrom); }
  return true;
}

void NewGameMenu::StartGameFromMenu(const char* tosFrom, const char* optInFrom) {
  // Must run before the panel is hidden on the next line, since Shown would then be false and the
  // acceptance would go unreported.
  if (tosFrom && Shown(_tosPpInfoPanel)) { QTrackEvents::SendTosAccepted(tosFrom); }
  SetShown(_tosPpInfoPanel, false);
  if (!TakeConsentStep(optInFrom)) { return; }
  ClosePanel();
  DeactivateDimmedBackground();
}

void NewGameMenu::OnNewGame() {
  StartGameFromMenu("panel", "new_game");
}

void NewGameMenu::OnReplayGame() {
  StartGameFromMenu("panel", "replay_game");
}

void NewGameMenu::OnEasyToWinGame() {
  // This entry sends neither the terms event nor an opt-in event.
  SetShown(_tosPpInfoPanel, false);
  if (!TakeConsentStep(nullptr)) { return; }
  EasyToWinManager& easy = EasyToWinManager::Instance();
  // The menu closes only when some hand amount remains or the rewarded ad flow can start;
  // otherwise it stays open.
  if (easy.RemainingHandAmount() > 0 || easy.CanStartRewardedAdFlow()) {
    ClosePanel();
    DeactivateDimmedBackground();
  }
}

void NewGameMenu::OnBackgroundTypeUpdated() {
  // Starting from the default means that leaving a themed background restores the buttons.
  // Channels of 0 to 255 become 0 to 1, the fourth being alpha, so 51 gives 0.2.
  Engine::Color color = _defaultButtonBackgroundColor;
  BackgroundCustomizationCoordinator* coordinator = BackgroundCustomizationCoordinator::MainCoordinator();
  if (coordinator && coordinator->SelectedBackgroundType == BackgroundType::Themed) {
    const CustomizationItemState* state = coordinator->ProgressKeeper().GetState(coordinator->SelectedBackgroundKey);
    // A themed colour needs all four channels; one with fewer keeps the default.
    if (state && state->toolbarRGBA.size() >= 4) {
      const auto& c = state->toolbarRGBA;
      color = {c[0] / 255.0f, c[1] / 255.0f, c[2] / 255.0f, c[3] / 255.0f};
    }
  }
  for (Engine::UI::Image* image : _buttonBackgroundImages) {
    if (image) { image->SetColor(color); }
  }
}
