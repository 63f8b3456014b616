/*
 * Fills in the privacy notices and the personal data request popup. The notices share title and
 * text through PrivacyNotice, and those with buttons add their own captions. PdrPopup also binds
 * two buttons, which pass the tap to the GDPR manager, and it rewrites the player id and PIN
 * whenever it is enabled.
 */
#include "shell/settings/PrivacyNotices.h"

#include "engine/runtime/References.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "operations/GDPRManager.h"
#include "shell/settings/SettingsServices.h"
#include "shell/settings/SettingsTerms.h"

#include <string>

namespace {

void SetTerm(Engine::UI::Label* label, const char* term) {
  SettingsTerms::SetLabel(label, SettingsTerms::Text(term));
}

}  // namespace

// The derived notices declare no copy constructor, so their implicit ones call this and then copy
// their own caption pointers.
PrivacyNotice::PrivacyNotice(const PrivacyNotice& other)
    : Engine::Component(other), _titleText(other._titleText), _descText(other._descText) {}

void PrivacyNotice::DescribeReferences(Engine::References& refs) {
  refs.Required("_titleText", _titleText);
  refs.Required("_descText", _descText);
}

// The override replaces the base version, so the base call is needed to keep title and text in the
// list.
void GdprSuspendedPopup::DescribeReferences(Engine::References& refs) {
  PrivacyNotice::DescribeReferences(refs);
  refs.Required("_buttonText", _buttonText);
}

void GdprSuspendedPopup::Start() {
  SetTerm(_titleText, "StatusDialogSuspendedTitle");
  SetTerm(_descText, "StatusDialogSuspendedParagraph1");
  SetTerm(_buttonText, "QavixCustomerService");
}

void GdprPendingPopup::DescribeReferences(Engine::References& refs) {
  PrivacyNotice::DescribeReferences(refs);
  refs.Required("_buttonText", _buttonText);
}

// This notice has no title term of its own: the first paragraph goes into the title label and the
// second into the text label.
void GdprPendingPopup::Start() {
  SetTerm(_titleText, "PendingDialogRequestParagraph1");
  SetTerm(_descText, "PendingDialogRequestParagraph2");
  SetTerm(_buttonText, "CheckStatus");
}

void GdprDeletedPopup::DescribeReferences(Engine::References& refs) {
  PrivacyNotice::DescribeReferences(refs);
  refs.Required("_csButtonText", _csButtonText);
  refs.Required("_okButtonText", _okButtonText);
}

// SetButtonTexts takes the OK caption first and the customer service caption second, so swapped
// arguments there would swap the two texts set here.
void GdprDeletedPopup::Start() {
  SetTerm(_titleText, "StatusDialogDeletedTitle");
  SetTerm(_descText, "StatusDialogDeletedParagraph1");
  SetTerm(_csButtonText, "QavixCustomerService");
  SetTerm(_okButtonText, "Ok");
}

// With no button captions, this notice keeps the base DescribeReferences and the empty
// SetButtonTexts.
void CoppaDeletedPopup::Start() {
  SetTerm(_titleText, "CoppaTitle");
  SetTerm(_descText, "CoppaDescription");
}

PdrPopup::PdrPopup(const PdrPopup& other)
    : Engine::Component(other),
      _playerText(other._playerText),
      _pinText(other._pinText),
      _titleText(other._titleText),
      _descText(other._descText),
      _linkText(other._linkText),
      _websiteText(other._websiteText),
      _pdrButtonText(other._pdrButtonText),
      _csButtonText(other._csButtonText),
      _cancelButtonText(other._cancelButtonText),
      _pdrButton(other._pdrButton),
      _csButton(other._csButton) {}

void PdrPopup::DescribeReferences(Engine::References& refs) {
  refs.Required("_playerText", _playerText);
  refs.Required("_pinText", _pinText);
  refs.Required("_titleText", _titleText);
  refs.Required("_descText", _descText);
  refs.Required("_linkText", _linkText);
  refs.Required("_websiteText", _websiteText);
  refs.Required("_pdrButtonText", _pdrButtonText);
  refs.Required("_csButtonText", _csButtonText);
  refs.Required("_cancelButtonText", _cancelButtonText);
  refs.Required("_pdrButton", _pdrButton);
  refs.Required("_csButton", _csButton);
}

// Only the portal and customer service buttons are bound here; for cancel this class holds just
// the caption.
void PdrPopup::Awake() {
  if (_pdrButton) {
    _pdrButton->OnClick().AddListener([this] { OnPersonalDataRequestAction(); });
  }
  if (_csButton) {
    _csButton->OnClick().AddListener([this] { OnCustomerSupportAction(); });
  }
}

// Runs at each showing, unlike Start, so the id and PIN are current when the popup reappears. The
// id comes from a static call and needs no manager; without one the PIN line shows only its "PIN:"
// heading.
void PdrPopup::OnEnable() {
  const GDPRManager* gdpr = SettingsServices::Gdpr();
  if (_playerText) { _playerText->SetText("<b>Qavix ID:</b> " + GDPRManager::GdprQid()); }
  // The parentheses are needed because + binds tighter than ?:.
  if (_pinText) { _pinText->SetText("<b>PIN:</b> " + (gdpr ? gdpr->GdprPin() : std::string())); }
}

void PdrPopup::Start() {
  SetTerm(_titleText, "PersonalDataRequest");
  SetTerm(_descText, "PdrDialogParagraph1");
  SetTerm(_linkText, "PdrDialogParagraph2");
  SetTerm(_websiteText, "PdrDialogFooter");
  SetTerm(_pdrButtonText, "PersonalDataRequest");
  SetTerm(_csButtonText, "QavixCustomerService");
  SetTerm(_cancelButtonText, "Cancel");
}

// Without a manager the tap does nothing. The popup is not closed here in either case.
void PdrPopup::OnPersonalDataRequestAction() {
  if (GDPRManager* gdpr = SettingsServices::Gdpr()) { gdpr->OpenPersonalDataRequestUrl(); }
}

void PdrPopup::OnCustomerSupportAction() {
  if (GDPRManager* gdpr = SettingsServices::Gdpr()) { gdpr->OpenCustomerSupportUrl(); }
}

void GdprActions::DescribeReferences(Engine::References& refs) {
  refs.Required("_qidText", _qidText);
}
