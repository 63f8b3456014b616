/*
 * Keeps the testers' screen inactive until the bus event opens it; both buttons then end in Close,
 * which undoes what Open did to the banner.
 */
#include "ads/AdsDebugCanvas.h"

#include "ads/AdSdkHelper.h"
#include "core/build/BuildInfo.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "engine/runtime/GameObject.h"

void AdsDebugCanvas::Awake() {
  GetGameObject()->SetActive(false);
  // The object is already inactive here, so a production build keeps it hidden and without a
  // listener.
  if (BuildInfo::isProductionBuild()) { return; }
  _listeners.Add(SolitaireMessengerEvents::OpenAdsDebugCanvas, Callback<>(this, &AdsDebugCanvas::Open));
}

void AdsDebugCanvas::OnDestroy() {
  _listeners.RemoveAll();
}

void AdsDebugCanvas::Open() {
  SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::ShouldHideBannerAd);
  GetGameObject()->SetActive(true);
}

void AdsDebugCanvas::OnButtonTapped() {
  // Without a live helper the entry is dropped, yet the screen still closes.
  if (AdSdkHelper* ads = AdSdkHelper::MainAdSdkHelper()) { ads->SetDebugAdUnitId(_selected, _adUnitIdText); }
  Close();
}

void AdsDebugCanvas::OnCloseButtonTapped() {
  Close();
}

void AdsDebugCanvas::Close() {
  SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::ShouldShowBannerAd);
  _adUnitIdText.clear();
  GetGameObject()->SetActive(false);
}
