/*
 * Fills the captions of the mandatory terms popup and answers its three buttons. Awake binds the
 * buttons to this instance and Start sets the texts. The terms manager and the task queue are
 * fetched anew at each tap and may be null, so the popup keeps no state beyond its scene pointers.
 */
#include "shell/settings/MandatoryTosPpPopup.h"

#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/bus/SolitaireTaskQueue.h"
#include "engine/platform/UrlOpener.h"
#include "engine/runtime/References.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "operations/QTrackEvents.h"
#include "operations/TosPpManager.h"
#include "shell/settings/SettingsServices.h"
#include "shell/settings/SettingsTerms.h"

#include <string>

// Copies the scene pointers but no click listeners; those are added by the copy's own Awake. A new
// scene pointer needs an entry both here and in DescribeReferences.
MandatoryTosPpPopup::MandatoryTosPpPopup(const MandatoryTosPpPopup& other)
    : Engine::Component(other),
      _titleText(other._titleText),
      _descText(other._descText),
      _tosButtonText(other._tosButtonText),
      _ppButtonText(other._ppButtonText),
      _acceptButtonText(other._acceptButtonText),
      _tosButton(other._tosButton),
      _ppButton(other._ppButton),
      _acceptButton(other._acceptButton) {}

void MandatoryTosPpPopup::DescribeReferences(Engine::References& refs) {
  refs.Required("_titleText", _titleText);
  refs.Required("_descText", _descText);
  refs.Required("_tosButtonText", _tosButtonText);
  refs.Required("_ppButtonText", _ppButtonText);
  refs.Required("_acceptButtonText", _acceptButtonText);
  refs.Required("_tosButton", _tosButton);
  refs.Required("_ppButton", _ppButton);
  refs.Required("_acceptButton", _acceptButton);
}

void MandatoryTosPpPopup::Awake() {
  if (_tosButton) {
    _tosButton->OnClick().AddListener([this] { TosButtonTapped(); });
  }
  if (_ppButton) {
    _ppButton->OnClick().AddListener([this] { PpButtonTapped(); });
  }
  if (_acceptButton) {
    _acceptButton->OnClick().AddListener([this] { AcceptButtonTapped(); });
  }
}

void MandatoryTosPpPopup::Start() {
  SettingsTerms::SetLabel(_titleText, SettingsTerms::Text("Privacy"));
  SettingsTerms::SetLabel(_descText, SettingsTerms::Text("MandatoryTosPpDesc"));
  // The underline is opened and never closed, so the whole caption is underlined.
  SettingsTerms::SetLabel(_tosButtonText, "<u>" + SettingsTerms::Text("TermsOfServices"));
  SettingsTerms::SetLabel(_ppButtonText, "<u>" + SettingsTerms::Text("PrivacyPolicy"));
  SettingsTerms::SetLabel(_acceptButtonText, SettingsTerms::Text("Accept"));
}

// The manager chooses the address when there is one; otherwise the static default page is opened,
// so the link works without it.
void MandatoryTosPpPopup::TosButtonTapped() {
  const TosPpManager* tosPp = SettingsServices::TosPp();
  Engine::UrlOpener::OpenURL(tosPp ? tosPp->GetTosURL() : TosPpManager::TermsOfServiceUrl());
}

void MandatoryTosPpPopup::PpButtonTapped() {
  const TosPpManager* tosPp = SettingsServices::TosPp();
  Engine::UrlOpener::OpenURL(tosPp ? tosPp->GetPpURL() : TosPpManager::PrivacyPolicyUrl());
}

// The queue and the manager are each skipped when null, while the tracking event and the banner
// broadcast go out in either case. Because the queue's action is completed first, code that it
// starts can run before the acceptance has been recorded.
void MandatoryTosPpPopup::AcceptButtonTapped() {
  if (SolitaireTaskQueue* queue = SolitaireTaskQueue::MainTaskQueue()) { queue->CompleteActiveAction(); }
  QTrackEvents::SendTosAccepted("pop_up");
  if (TosPpManager* tosPp = SettingsServices::TosPp()) { tosPp->AcceptTosPPFromMandatoryPopup(); }
  SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::ShouldShowBannerAd);
}
