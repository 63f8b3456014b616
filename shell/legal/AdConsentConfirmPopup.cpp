/*
 * Turns each of the popup's three buttons into a tracking event plus an action. Awake binds the
 * taps and Start fills in the translated texts. The two decisions store their answer with the
 * consent manager and then meet in Decided, which announces the choice and closes the popup; the
 * policy button goes to LegalPages and skips Decided.
 */
#include "shell/legal/AdConsentConfirmPopup.h"

#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "engine/resources/Localization.h"
#include "engine/runtime/References.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "operations/AdConsentManager.h"
#include "operations/OperationServices.h"
#include "operations/QTrackEvents.h"
#include "shell/legal/LegalPages.h"
#include "shell/popups/PopupDisplayHandler.h"

namespace {

// Null while the operation services are not there; the two decision handlers then skip storing the
// answer but still finish through Decided.
AdConsentManager* Consent() {
  OperationServices* services = OperationServices::MainOperationServices();
  return services ? services->AdConsentManager() : nullptr;
}

void SetTerm(Engine::UI::Label* label, const char* term) {
  if (label) { label->SetText(Engine::Localization::Translate(term)); }
}

}  // namespace

void AdConsentConfirmPopup::DescribeReferences(Engine::References& refs) {
  refs.Required("_titleText", _titleText);
  refs.Required("_descText", _descText);
  refs.Required("_confirmButtonText", _confirmButtonText);
  refs.Required("_personalizeAdsButtonText", _personalizeAdsButtonText);
  refs.Required("_learnMoreButtonText", _learnMoreButtonText);
  refs.Required("_confirmButton", _confirmButton);
  refs.Required("_personalizeAdsButton", _personalizeAdsButton);
  refs.Required("_learnMoreButton", _learnMoreButton);
}

void AdConsentConfirmPopup::Awake() {
  if (_confirmButton) {
    _confirmButton->OnClick().AddListener([this] { ConfirmButtonTapped(); });
  }
  if (_personalizeAdsButton) {
    _personalizeAdsButton->OnClick().AddListener([this] { PersonalizeAdsButtonTapped(); });
  }
  if (_learnMoreButton) {
    _learnMoreButton->OnClick().AddListener([this] { LearnMoreButtonTapped(); });
  }
}

void AdConsentConfirmPopup::Start() {
  SetTerm(_titleText, "PersonalizeAds");
  SetTerm(_descText, "AdConsentConfirmDeclineDesc");
  SetTerm(_confirmButtonText, "Confirm");
  SetTerm(_personalizeAdsButtonText, "PersonalizeAds");
  SetTerm(_learnMoreButtonText, "LearnMore");
}

// Confirms the refusal, so it is tracked as opt_out. The answer is stored before Decided
// broadcasts, so a listener that asks the manager does so after the change.
void AdConsentConfirmPopup::ConfirmButtonTapped() {
  QTrackEvents::SendAdConsentDialog("opt_out");
  if (AdConsentManager* consent = Consent()) { consent->DeniedAdConsent(); }
  Decided();
}

void AdConsentConfirmPopup::PersonalizeAdsButtonTapped() {
  QTrackEvents::SendAdConsentDialog("opt_in");
  if (AdConsentManager* consent = Consent()) { consent->GrantedAdConsent(); }
  Decided();
}

void AdConsentConfirmPopup::LearnMoreButtonTapped() {
  QTrackEvents::SendAdConsentDialog("learn_more");
  LegalPages::OpenAdsPolicy();
}

// Listeners hear the decision before the popup is closed. They hear it also when _closeOnChoice is
// off or no PopupDisplayHandler sits on this object; in those cases the popup is left open here.
void AdConsentConfirmPopup::Decided() {
  SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::AdConsentConfirmPopupCompleted);
  if (!_closeOnChoice) { return; }
  if (auto* display = GetComponent<PopupDisplayHandler>()) { display->OnClose(); }
}
