#include "shell/settings/PrivacyNotices.h"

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

PrivacyNotice::PrivacyNotice(const PrivacyNotice& other)
    : Engine::Component(other), _titleText(other._titleText), _descText(other._descText) {}

void PrivacyNotice::RemapReferences(const Engine::ObjectRemap& map) {
  _titleText = map(_titleText);
  _descText = map(_descText);
}

void GdprSuspendedPopup::RemapReferences(const Engine::ObjectRemap& map) {
  PrivacyNotice::RemapReferences(map);
  _buttonText = map(_buttonText);
}

void GdprSuspendedPopup::Start() {
  SetTerm(_titleText, "StatusDialogSuspendedTitle");
  SetTerm(_descText, "StatusDialogSuspendedParagraph1");
  SetTerm(_buttonText, "QavixCustomerService");
}

void GdprPendingPopup::RemapReferences(const Engine::ObjectRemap& map) {
  PrivacyNotice::RemapReferences(map);
  _buttonText = map(_buttonText);
}

void GdprPendingPopup::Start() {
  SetTerm(_titleText, "PendingDialogRequestParagraph1");
  SetTerm(_descText, "PendingDialogRequestParagraph2");
  SetTerm(_buttonText, "CheckStatus");
}

void GdprDeletedPopup::RemapReferences(const Engine::ObjectRemap& map) {
  PrivacyNotice::RemapReferences(map);
  _csButtonText = map(_csButtonText);
  _okButtonText = map(_okButtonText);
}

void GdprDeletedPopup::Start() {
  SetTerm(_titleText, "StatusDialogDeletedTitle");
  SetTerm(_descText, "StatusDialogDeletedParagraph1");
  SetTerm(_csButtonText, "QavixCustomerService");
  SetTerm(_okButtonText, "Ok");
}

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

void PdrPopup::RemapReferences(const Engine::ObjectRemap& map) {
  for (Engine::UI::Label** label : {&_playerText, &_pinText, &_titleText, &_descText, &_linkText, &_websiteText,
                                    &_pdrButtonText, &_csButtonText, &_cancelButtonText}) {
    *label = map(*label);
  }
  _pdrButton = map(_pdrButton);
  _csButton = map(_csButton);
}

void PdrPopup::Awake() {
  if (_pdrButton) {
    _pdrButton->OnClick().AddListener([this] { OnPersonalDataRequestAction(); });
  }
  if (_csButton) {
    _csButton->OnClick().AddListener([this] { OnCustomerSupportAction(); });
  }
}

void PdrPopup::OnEnable() {
  const GDPRManager* gdpr = SettingsServices::Gdpr();
  if (_playerText) { _playerText->SetText("<b>Qavix ID:</b> " + GDPRManager::GdprQid()); }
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

void PdrPopup::OnPersonalDataRequestAction() {
  if (GDPRManager* gdpr = SettingsServices::Gdpr()) { gdpr->OpenPersonalDataRequestUrl(); }
}

void PdrPopup::OnCustomerSupportAction() {
  if (GDPRManager* gdpr = SettingsServices::Gdpr()) { gdpr->OpenCustomerSupportUrl(); }
}
