#pragma once

namespace Engine {
class GameObject;
}

// Puts the ads into the game scene: the object tagged "MainAdSdkHelper" (named "AdSdkHelper")
// with the network, menu-banner and pacing helpers and the ad service; the ad-tracking consent
// flow with its two variants; and the cross-promotion flag on the board object. Together they
// pass the Interstitial and IdfaPopup turns of every game start.
class AdsSceneObjects {
 public:
  static Engine::GameObject* Build(Engine::GameObject* boardObject);
};
