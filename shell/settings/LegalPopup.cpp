/*
 * Binds the four legal buttons to handlers that close the popup and then hand over to a
 * std::function supplied by the owner. Awake hooks the buttons. Start sets the captions,
 * subscribes to CCPA changes, looks up the close handler and compares the offered terms versions
 * with the stored ones. Those versions are kept in the object, and the terms and privacy taps
 * store them later, so Start has to come before a tap.
 */
#include "shell/settings/LegalPopup.h"

#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/platform/SolitairePlayerPrefsKeys.h"
#include "engine/platform/Debug.h"
#include "engine/prefs/Preferences.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollRect.h"
#include "operations/CCPAHelper.h"
#include "operations/TosPpManager.h"
#include "operations/VexoManager.h"
#include "shell/popups/PopupDisplayHandler.h"
#include "shell/settings/SettingsServices.h"
#include "shell/settings/SettingsTerms.h"

using Events = SolitaireMessengerEvents;
using Keys = SolitairePlayerPrefsKeys;

// Copies the scene pointers only. The four actions, the versions, the close handler and the bus
// subscriptions start empty in the copy, so its owner has to set the actions again and its own
// Awake and Start do the rest.
LegalPopup::LegalPopup(const LegalPopup& other)
    : Engine::Component(other),
      _titleText(other._titleText),
      _tosText(other._tosText),
      _ppText(other._ppText),
      _pdrText(other._pdrText),
      _ccpaText(other._ccpaText),
      ccpaContainer(other.ccpaContainer),
      scrollRect(other.scrollRect),
      _tosAccessory(other._tosAccessory),
      _ppAccessory(other._ppAccessory),
      _tosButton(other._tosButton),
      _ppButton(other._ppButton),
      _pdrButton(other._pdrButton),
      _ccpaButton(other._ccpaButton) {}

void LegalPopup::RemapReferences(const Engine::ObjectRemap& map) {
  _titleText = map(_titleText);
  _tosText = map(_tosText);
  _ppText = map(_ppText);
  _pdrText = map(_pdrText);
  _ccpaText = map(_ccpaText);
  ccpaContainer = map(ccpaContainer);
  scrollRect = map(scrollRect);
  _tosAccessory = map(_tosAccessory);
  _ppAccessory = map(_ppAccessory);
  _tosButton = map(_tosButton);
  _ppButton = map(_ppButton);
  _pdrButton = map(_pdrButton);
  _ccpaButton = map(_ccpaButton);
}

// The lambdas capture this instance, which is why each popup binds its own buttons here.
void LegalPopup::Awake() {
  if (_tosButton) {
    _tosButton->OnClick().AddListener([this] { OnTermsOfServiceAction(); });
  }
  if (_ppButton) {
    _ppButton->OnClick().AddListener([this] { OnPrivacyPolicyAction(); });
  }
  if (_pdrButton) {
    _pdrButton->OnClick().AddListener([this] { OnPersonalDataRequestAction(); });
  }
  if (_ccpaButton) {
    _ccpaButton->OnClick().AddListener([this] { OnCCPAAction(); });
  }
}

void LegalPopup::Start() {
  SettingsTerms::SetLabel(_titleText, SettingsTerms::Text("Legal"));
  SettingsTerms::SetLabel(_pdrText, SettingsTerms::Text("PersonalDataRequest"));
  SettingsTerms::SetLabel(_ppText, SettingsTerms::Text("PrivacyPolicy"));
  SettingsTerms::SetLabel(_tosText, SettingsTerms::Text("TermsOfServices"));
  // Later status changes rerun UpdateCcpa; the direct call below covers the status that already
  // holds now.
  _listeners.Add(Events::CCPAStatusChanged, Callback<>(this, &LegalPopup::UpdateCcpa));
  UpdateCcpa();
  handler = GetGameObject()->GetComponent<PopupDisplayHandler>();
  CheckLegalWarning();
}

// The subscription holds a raw pointer to this popup, so it must end before the object is gone.
void LegalPopup::OnDestroy() {
  _listeners.RemoveAll();
}

// Without a manager the status counts as CCPANone: the entry is hidden and scrolling is off,
// though the caption is still set, to "CCPAOptOut". CCPAOptedOut shows the entry with "CCPAOptIn";
// any other status shows it with "CCPAOptOut".
void LegalPopup::UpdateCcpa() {
  VexoManager* vexo = SettingsServices::Vexo();
  const CCPAStatus status = vexo ? vexo->CcpaHelper().CurrentStatus() : CCPAStatus::CCPANone;
  const bool allowsSdkInit = status != CCPAStatus::CCPAOptedOut;
  const bool visible = status != CCPAStatus::CCPANone;
  if (ccpaContainer) { ccpaContainer->SetActive(visible); }
  if (scrollRect) { scrollRect->SetVertical(visible); }
  const std::string text = SettingsTerms::Text(allowsSdkInit ? "CCPAOptOut" : "CCPAOptIn");
  SettingsTerms::SetLabel(_ccpaText, text);
  Engine::Debug::Log(std::string("legal ccpa status: ") + CCPAHelper::StatusName(status));
  Engine::Debug::Log(std::string("legal ccpa visible: ") + (visible ? "True" : "False"));
  Engine::Debug::Log("legal ccpa text: " + text);
}

void LegalPopup::CheckLegalWarning() {
  const TosPpManager* tosPp = SettingsServices::TosPp();
  if (!tosPp || !tosPp->ActivatedOptionalProcess()) { return; }
  _tosVersion = tosPp->ExperimentTosVersion();
  _ppVersion = tosPp->ExperimentPpVersion();
  // With version 3 offered and 2 stored, 2 < 3 turns the mark on; once 3 is stored, 3 < 3 leaves
  // it untouched. Nothing here turns a mark off.
  if (_tosAccessory && Engine::Preferences::GetInt(Keys::TosPpOptionalTosClicked) < _tosVersion) {
    _tosAccessory->SetActive(true);
  }
  if (_ppAccessory && Engine::Preferences::GetInt(Keys::TosPpOptionalPpClicked) < _ppVersion) {
    _ppAccessory->SetActive(true);
  }
}

// Without a handler the popup is switched off and the action runs within this same call. An empty
// action just closes the popup.
void LegalPopup::CloseThen(const std::function<void()>& action) {
  if (!handler) {
    GetGameObject()->SetActive(false);
    if (action) { action(); }
    return;
  }
  // Set before OnClose so the callback is in place however soon closing ends. The action is
  // captured by value because the stored lambda outlives this call, and the assignment replaces
  // any earlier onClosed.
  handler->onClosed = [action] {
    if (action) { action(); }
  };
  handler->OnClose();
}

// The versions are 0 unless this run asks for optional new terms (CheckLegalWarning), and are stored
// as they are: the tap records which version the player opened, none in a run that asks for none.
void LegalPopup::OnTermsOfServiceAction() {
  Engine::Preferences::SetInt(Keys::TosPpOptionalTosClicked, _tosVersion);
  SolitaireMessenger::Broadcast<>(Events::TosPpOptionalTosClicked);
  CloseThen(OnTos);
}

void LegalPopup::OnPrivacyPolicyAction() {
  Engine::Preferences::SetInt(Keys::TosPpOptionalPpClicked, _ppVersion);
  SolitaireMessenger::Broadcast<>(Events::TosPpOptionalPpClicked);
  CloseThen(OnPp);
}

void LegalPopup::OnPersonalDataRequestAction() {
  CloseThen(OnPdr);
}

void LegalPopup::OnCCPAAction() {
  CloseThen(OnCCPA);
}
