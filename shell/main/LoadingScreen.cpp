#include "shell/main/LoadingScreen.h"

#include "core/bus/SolitaireMessengerEvents.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/References.h"
#include "engine/ui/Image.h"

LoadingScreen* LoadingScreen::MainLoadingScreen() {
  static Engine::Handle<LoadingScreen> cached;
  if (!cached) {
    Engine::GameObject* object = Engine::GameObject::FindWithTag(Tag);
    cached = object ? object->GetComponent<LoadingScreen>() : nullptr;
  }
  return cached.Get();
}

void LoadingScreen::DescribeReferences(Engine::References& refs) {
  refs.Required("_background", _background);
}

void LoadingScreen::Awake() {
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
  _backgroundLoaded = !waitForBackground;
  _decksLoaded = !waitForDeck;
  GetGameObject()->SetActive(true);
  SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::LoadingScreenActivated);
}

void LoadingScreen::CheckOperations() {
  if (!_decksLoaded || !_backgroundLoaded) { return; }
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
