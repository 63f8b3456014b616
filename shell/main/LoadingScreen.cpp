/*
 * Shows and lifts a cover that waits for up to two pieces of work, a deck and a background.
 * ActivateLoadingScreen notes what is still awaited in two flags, the bus handlers set them as
 * messages arrive, and CheckOperations deactivates the object once both are true. Hide and the
 * failed-video messages set both flags at once.
 */
#include "shell/main/LoadingScreen.h"

#include "core/bus/SolitaireMessengerEvents.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/References.h"
#include "engine/ui/Image.h"

namespace {

// The tagged cover, kept from its first wake: a tag look-up finds only active objects, and the cover is
// hidden for most of a run.
Engine::Handle<LoadingScreen>& MainCover() {
  static Engine::Handle<LoadingScreen> cover;
  return cover;
}

}  // namespace

LoadingScreen* LoadingScreen::MainLoadingScreen() {
  Engine::Handle<LoadingScreen>& cover = MainCover();
  // A search that finds nothing leaves the handle empty, so the next call searches again.
  if (!cover) {
    Engine::GameObject* object = Engine::GameObject::FindWithTag(Tag);
    cover = object ? object->GetComponent<LoadingScreen>() : nullptr;
  }
  return cover.Get();
}

void LoadingScreen::DescribeReferences(Engine::References& refs) {
  refs.Required("_background", _background);
}

void LoadingScreen::Awake() {
  // A cover on an object with another tag still listens to the bus but does not become the shared
  // one.
  if (GetGameObject()->Tag() == Tag) { MainCover() = this; }
  _listeners.Add(SolitaireMessengerEvents::DeckCustomizationUpdateDeckType,
                 Callback<>(this, &LoadingScreen::OnDeckApplied));
  _listeners.Add(SolitaireMessengerEvents::BackgroundCustomizationUpdateBackgroundType,
                 Callback<>(this, &LoadingScreen::OnBackgroundApplied));
  _listeners.Add(SolitaireMessengerEvents::RewardedAdFailedToPlay, Callback<>(this, &LoadingScreen::OnVideoEnded));
  _listeners.Add(SolitaireMessengerEvents::RewardedAdClosedWithoutReward,
                 Callback<>(this, &LoadingScreen::OnVideoEnded));
}

void LoadingScreen::OnDestroy() {
  _listeners.RemoveAll();
}

bool LoadingScreen::IsShown() const {
  return GetGameObject()->ActiveSelf();
}

void LoadingScreen::ActivateLoadingScreen(LoadingScreenTheme theme, bool waitForDeck, bool waitForBackground) {
  if (_background) {
    _background->SetColor(theme == LoadingScreenTheme::TranslucentBlack
                              ? Engine::Color{0, 0, 0, 200.0f / 255.0f}
                              : Engine::Color{214.0f / 255.0f, 9.0f / 255.0f, 7.0f / 255.0f, 1.0f});
  }
  // Work that is not awaited counts as done: waiting for the deck alone starts with background
  // true and decks false, so the deck message by itself lifts the cover.
  _backgroundLoaded = !waitForBackground;
  _decksLoaded = !waitForDeck;
  GetGameObject()->SetActive(true);
  SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::LoadingScreenActivated);
}

void LoadingScreen::CheckOperations() {
  if (!_decksLoaded || !_backgroundLoaded) { return; }
  // Tested before the object is deactivated, so a message that arrives while the cover is already
  // hidden does not report it hidden again.
  if (IsShown()) { SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::LoadingScreenHidden); }
  GetGameObject()->SetActive(false);
}

void LoadingScreen::OnDeckApplied() {
  _decksLoaded = true;
  CheckOperations();
}

void LoadingScreen::OnBackgroundApplied() {
  _backgroundLoaded = true;
  CheckOperations();
}

void LoadingScreen::OnVideoEnded() {
  Hide();
}

void LoadingScreen::Hide() {
  _decksLoaded = true;
  _backgroundLoaded = true;
  CheckOperations();
}
