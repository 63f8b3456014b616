/*
 * Creates the ad objects of the game scene, wires their components to each other, then installs
 * the bridges and the consent hook through which other features reach them. The helpers go onto
 * the object before the ad service that works with them, and the objects exist before the bridges
 * are installed.
 */
#include "app/scenes/AdsSceneObjects.h"

#include "ads/AdSdkHelper.h"
#include "ads/AidsAdsBridge.h"
#include "ads/BrindlowCrossPromoCoordinator.h"
#include "ads/CustomizationAdsBridge.h"
#include "ads/IdfaPopupsCoordinator.h"
#include "ads/IdfaPopupsVariant1Manager.h"
#include "ads/IdfaPopupsVariant2Manager.h"
#include "ads/InterstitialFrequencyHelper.h"
#include "ads/MenuBannerHelper.h"
#include "ads/UnsupportedNetworksHelper.h"
#include "engine/runtime/GameObject.h"
#include "operations/AdConsentManager.h"

Engine::GameObject* AdsSceneObjects::Build(Engine::GameObject* boardObject) {
  Engine::GameObject* ads = Engine::GameObject::Create("AdSdkHelper");
  ads->SetTag(AdSdkHelper::Tag);
  ads->AddComponent<UnsupportedNetworksHelper>();
  ads->AddComponent<MenuBannerHelper>();
  auto* pacing = ads->AddComponent<InterstitialFrequencyHelper>();
  ads->AddComponent<AdSdkHelper>()->_interstitialFrequencyHelper = pacing;

  Engine::GameObject* idfa = Engine::GameObject::Create("IdfaPopups");
  auto* coordinator = idfa->AddComponent<IdfaPopupsCoordinator>();
  coordinator->_idfaPopupsVariant1Manager = idfa->AddComponent<IdfaPopupsVariant1Manager>();
  coordinator->_idfaPopupsVariant2Manager = idfa->AddComponent<IdfaPopupsVariant2Manager>();

  // A null board is allowed: only the cross-promotion is left out.
  if (boardObject) { boardObject->AddComponent<BrindlowCrossPromoCoordinator>(); }
  // The aids' videos and their payouts go through the ad service built above.
  AidsAdsBridge::Install();
  CustomizationAdsBridge::Install();
  // The player's ad-consent answer reaches the extra ad networks through their helper above.
  AdConsentManager::PassConsentHook() = [](bool granted) {
    // The helper is looked up at each answer instead of captured, so the hook, which can outlive
    // this scene's objects, holds no pointer to them. When there is no helper the answer is not
    // passed on.
    if (UnsupportedNetworksHelper* networks = UnsupportedNetworksHelper::MainHelper()) {
      networks->SetConsentForNetworks(granted);
    }
  };
  return ads;
}
