/*
 * Shows the translated consent text and turns taps on its links into actions. A tap is matched to
 * a link index: one opens the policy page, the other goes through Decline, which hides the banner
 * ad and makes the confirmation popup. The popup answers over the messenger, not by a direct call;
 * OnConfirmPopupCompleted then hides the notice and can ask for the banner again.
 */
#include "shell/legal/AdConsentPanel.h"

#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "engine/input/PointerEventData.h"
#include "engine/resources/Localization.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/References.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "operations/AdConsentManager.h"
#include "operations/QTrackEvents.h"
#include "shell/legal/LegalPages.h"

// _listeners is not copied: its callbacks point at the other panel, and the copy adds its own in
// Awake.
AdConsentPanel::AdConsentPanel(const AdConsentPanel& other)
    : Engine::Component(other),
      IPointerClickHandler(other),
      _adConsentText(other._adConsentText),
      _confirmPopupPrefab(other._confirmPopupPrefab),
      _rectTransform(other._rectTransform),
      _scaleOverride(other._scaleOverride),
      _dontShowBannerAd(other._dontShowBannerAd),
      _isCanvasSetToScreenSpaceCamera(other._isCanvasSetToScreenSpaceCamera) {}

void AdConsentPanel::DescribeReferences(Engine::References& refs) {
  refs.Required("_adConsentText", _adConsentText);
  refs.Required("_confirmPopupPrefab", _confirmPopupPrefab);
  refs.Required("_rectTransform", _rectTransform);
}

void AdConsentPanel::Awake() {
  if (_adConsentText) {
    _adConsentText->SetText(Engine::Localization::Translate(AdConsentManager::FormattedAdConsentTextKey));
  }
  _listeners.Add(SolitaireMessengerEvents::AdConsentConfirmPopupCompleted,
                 Callback<>(this, &AdConsentPanel::OnConfirmPopupCompleted));
}

void AdConsentPanel::OnDestroy() {
  _listeners.RemoveAll();
}

void AdConsentPanel::OnPointerClick(Engine::PointerEventData& eventData) {
  // -1 stands for no link and matches neither index, so a tap beside the links does nothing.
  int link = _adConsentText ? _adConsentText->FindIntersectingLink(eventData.position) : -1;
  if (link == LearnMoreLinkIndex) {
    LegalPages::OpenAdsPolicy();
    QTrackEvents::SendAdConsentOptIn("learn_more");
  } else if (link == DeclineLinkIndex) {
    Decline();
    QTrackEvents::SendAdConsentOptIn("decline");
  }
}

void AdConsentPanel::Decline() {
  SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::ShouldHideBannerAd);
  if (!_confirmPopupPrefab) { return; }
  Engine::GameObject* parent = _rectTransform ? _rectTransform->GetGameObject() : nullptr;
  Engine::GameObject* popup = Engine::GameObject::Instantiate(_confirmPopupPrefab, parent);
  if (!popup) { return; }
  // A _scaleOverride of 0 or less keeps the template's scale; 0.5 turns a scale of 2 into 1.
  float factor = _scaleOverride > 0 ? _scaleOverride : 1.0f;
  Engine::Vector3 s = popup->GetTransform()->LocalScale();
  popup->GetTransform()->SetLocalScale({s.x * factor, s.y * factor, s.z * factor});
  popup->SetActive(true);
}

void AdConsentPanel::OnConfirmPopupCompleted() {
  GetGameObject()->SetActive(false);
  // Evens out the ShouldHideBannerAd sent by Decline, except on panels set to go without the
  // banner.
  if (!_dontShowBannerAd) { SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::ShouldShowBannerAd); }
}
