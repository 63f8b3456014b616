/*
 * Leads a won game through the win offer and on to the popup that follows. Awake publishes this
 * component in a static handle, starts the manager, and registers for the show event and the
 * rewarded video. OnShow then opens the canvas, or broadcasts the next popup itself when there is
 * none. ContinueEndFlow is static, so a screen can call it without a reference, and it reads the
 * kind of game that OnShow stored.
 */
#include "ads/offers/WinOfferCoordinator.h"

#include "ads/AdRewardReceivers.h"
#include "ads/WinOfferManager.h"
#include "ads/offers/WinOfferCanvas.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/References.h"

using Events = SolitaireMessengerEvents;

Engine::Handle<WinOfferCoordinator>& WinOfferCoordinator::Cached() {
  static Engine::Handle<WinOfferCoordinator> cached;
  return cached;
}

WinOfferCoordinator* WinOfferCoordinator::MainCoordinator() {
  Engine::Handle<WinOfferCoordinator>& cached = Cached();
  // The tag search runs only while the handle is empty; a search that finds nothing leaves it
  // empty, so the next call searches again.
  if (!cached) {
    Engine::GameObject* object = Engine::GameObject::FindWithTag(Tag);
    cached = object ? object->GetComponent<WinOfferCoordinator>() : nullptr;
  }
  return cached.Get();
}

void WinOfferCoordinator::DescribeReferences(Engine::References& refs) {
  refs.Required("canvas", canvas);
}

void WinOfferCoordinator::Awake() {
  Cached() = this;
  WinOfferManager::Instance().Initialize();
  _listeners.Add(Events::WinOfferShow, Callback<bool>(this, &WinOfferCoordinator::OnShow));
  AdRewardReceivers::Register(RewardedVideoTarget::WinOffer,
                              {[] { WinOfferManager::Instance().FinishRewardedAdFlow(); }, [] { return 1; },
                               [] {
                                 // The key is looked up when asked for, not at registration, so it
                                 // follows the manager's current prize.
                                 const auto& item = WinOfferManager::Instance().CurrentItem();
                                 return item ? item->Key : std::string();
                               },
                               nullptr});
}

void WinOfferCoordinator::OnDestroy() {
  _listeners.RemoveAll();
  AdRewardReceivers::Unregister(RewardedVideoTarget::WinOffer);
}

void WinOfferCoordinator::OnShow(bool isDailyChallenge) {
  // Stored before the screens open, because ContinueEndFlow picks its branch from it when they
  // close.
  IsDailyChallengeGame = isDailyChallenge;
  if (canvas) {
    canvas->Show();
    return;
  }
  if (isDailyChallenge) {
    SolitaireMessenger::Broadcast<>(Events::DailyChallengeGameWonPopupShow);
  } else {
    SolitaireMessenger::Broadcast<>(Events::EndGamePanelShow);
  }
}

void WinOfferCoordinator::ContinueEndFlow() {
  const WinOfferCoordinator* coordinator = MainCoordinator();
  // Without a coordinator the flow takes the end screen, as after an ordinary game.
  if (coordinator && coordinator->IsDailyChallengeGame) {
    SolitaireMessenger::Broadcast<bool>(Events::BackgroundCanvasVisibilityChanged, true);
    SolitaireMessenger::Broadcast<bool>(Events::MainCanvasVisibilityChanged, true);
    SolitaireMessenger::Broadcast<>(Events::DailyChallengeGameWonPopupShow);
  } else {
    SolitaireMessenger::Broadcast<>(Events::EndGamePanelShow);
    SolitaireMessenger::Broadcast<bool>(Events::BackgroundCanvasVisibilityChanged, false);
  }
}
