/*
 * Decides whether the player's acceptance still holds and asks for it again when the experiment
 * brings new versions. The constructor first restores a waiting popup from the preferences, then
 * listens for experiments and, if nothing is accepted yet, for game starts. Every way of accepting
 * ends in Accept, which writes the preferences, stops the game-start listeners and broadcasts
 * TosPPAccepted.
 */
#include "operations/TosPpManager.h"

#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "engine/platform/Settings.h"
#include "engine/prefs/DamagedStoredValue.h"
#include "engine/prefs/Preferences.h"
#include "operations/OperationServiceUtils.h"
#include "operations/OperationServices.h"
#include "operations/VexoManager.h"

namespace {

using Engine::Preferences;

}  // namespace

std::string TosPpManager::TermsOfServiceUrl() {
  return Engine::Settings::Get(TermsOfServiceUrlKey, "https://www.qavix.com/legal/tos");
}

std::string TosPpManager::PrivacyPolicyUrl() {
  return Engine::Settings::Get(PrivacyPolicyUrlKey, "https://www.qavix.com/legal/privacy");
}

std::function<void()>& TosPpManager::ShowLegalPopupHook() {
  // The constructor may already call the hook, so it has to be installed before the manager is
  // built for a waiting popup to show at that launch.
  static std::function<void()> hook;
  return hook;
}

TosPpManager::TosPpManager() {
  if (Engine::DamagedStoredValue::ReadInt(
          MandatoryTosPPWaitingKey, 0, [](int waiting) { return waiting == 0 || waiting == 1; },
          "is not 0 or 1 (waiting)") == 1) {
    _experimentTosVersion = Preferences::GetInt(MandatoryTosPPWaitingTosVersionKey, 0);
    _experimentPpVersion = Preferences::GetInt(MandatoryTosPPWaitingPpVersionKey, 0);
    // Keeps OnExperimentsAvailable from queuing the same popup a second time. The versions
    // restored above let Accept record the right pair without the experiment.
    _popupShown = true;
    ShowLegalPopup();
  }
  _listeners.Add(SolitaireMessengerEvents::ExperimentsAvailable,
                 Callback<>(this, &TosPpManager::OnExperimentsAvailable));
  _acceptedTosPp = AcceptanceStatus();
  if (!_acceptedTosPp) {
    _playListeners.Add(SolitaireMessengerEvents::NewGameClicked, Callback<>(this, &TosPpManager::Accept));
    _playListeners.Add(SolitaireMessengerEvents::ReplayGameClicked, Callback<>(this, &TosPpManager::Accept));
  }
}

bool TosPpManager::AcceptanceStatus() const {
  if (_experimentActive && _experimentMandatory) {
    // Both versions must match exactly: with 2 and 3 accepted and 3 and 3 asked for, the result is
    // false, and a lower version asks again too.
    return Preferences::GetInt(AcceptedExperimentTosVersionKey, 0) == _experimentTosVersion &&
           Preferences::GetInt(AcceptedExperimentPpVersionKey, 0) == _experimentPpVersion;
  }
  return Engine::DamagedStoredValue::ReadInt(
             AcceptedTosPPKey, 0, [](int accepted) { return accepted == 0 || accepted == 1; },
             "is not 0 or 1 (accepted)") == 1;
}

void TosPpManager::OnExperimentsAvailable() {
  OperationServices* services = OperationServices::MainOperationServices();
  VexoManager* vexo = services ? services->VexoManager() : nullptr;
  if (!vexo) { return; }
  _experimentActive = vexo->IsExperimentEnabled(ExperimentName);
  if (!_experimentActive) { return; }
  auto read = [&](const char* name) { return vexo->GetVariableValueForExperiment(ExperimentName, name); };
  // A missing or empty variable leaves the field as it was, including versions restored by the
  // constructor; the two addresses further down are overwritten either way.
  if (auto mandatory = read("mandatory"); mandatory && !mandatory->empty()) {
    _experimentMandatory = VexoManager::ParseFlag(*mandatory).value_or(false);
  }
  if (auto tos = read("tos_version"); tos && !tos->empty()) { _experimentTosVersion = VexoManager::ParseInt(*tos); }
  if (auto pp = read("pp_version"); pp && !pp->empty()) { _experimentPpVersion = VexoManager::ParseInt(*pp); }
  _experimentTosUrl = read("tos_url");
  _experimentPpUrl = read("pp_url");

  if (!AcceptanceStatus() && _experimentMandatory && !_popupShown) {
    // The waiting state is stored before the popup is requested, so it survives a quit, and an
    // acceptance made inside the hook can still clear it.
    _popupShown = true;
    Preferences::SetInt(MandatoryTosPPWaitingKey, 1);
    Preferences::SetInt(MandatoryTosPPWaitingTosVersionKey, _experimentTosVersion);
    Preferences::SetInt(MandatoryTosPPWaitingPpVersionKey, _experimentPpVersion);
    ShowLegalPopup();
  }
  if (IsOptionalTosPPRequired() && !_activatedOptionalProcess) {
    _activatedOptionalProcess = true;
    SolitaireMessenger::Broadcast<int, int>(SolitaireMessengerEvents::TosPpOptionalRequired, _experimentTosVersion,
                                            _experimentPpVersion);
  }
}

bool TosPpManager::IsOptionalTosPPRequired() const {
  return _experimentActive && !_experimentMandatory &&
         (Preferences::GetInt(AcceptedExperimentTosVersionKey, 0) != _experimentTosVersion ||
          Preferences::GetInt(AcceptedExperimentPpVersionKey, 0) != _experimentPpVersion);
}

std::string TosPpManager::GetTosURL() const {
  return _experimentActive && _experimentTosUrl && OperationServiceUtils::IsHttpsAddress(*_experimentTosUrl)
             ? *_experimentTosUrl
             : TermsOfServiceUrl();
}

std::string TosPpManager::GetPpURL() const {
  return _experimentActive && _experimentPpUrl && OperationServiceUtils::IsHttpsAddress(*_experimentPpUrl)
             ? *_experimentPpUrl
             : PrivacyPolicyUrl();
}

void TosPpManager::AcceptTosPP() {
  Accept();
}

void TosPpManager::AcceptTosPPFromMandatoryPopup() {
  // Lets a later experiment update raise the popup again. Accept still records the right versions
  // after the stored ones are cleared, because it writes those held in the fields.
  _popupShown = false;
  Preferences::SetInt(MandatoryTosPPWaitingTosVersionKey, 0);
  Preferences::SetInt(MandatoryTosPPWaitingPpVersionKey, 0);
  Accept();
}

void TosPpManager::Accept() {
  _acceptedTosPp = true;
  Preferences::SetInt(AcceptedTosPPKey, 1);
  // The waiting key counts as well, so a mandatory popup accepted offline, before the experiment
  // is known, also records its versions.
  if (_experimentActive || Preferences::GetInt(MandatoryTosPPWaitingKey, 0) == 1) {
    Preferences::SetInt(AcceptedExperimentTosVersionKey, _experimentTosVersion);
    Preferences::SetInt(AcceptedExperimentPpVersionKey, _experimentPpVersion);
    Preferences::SetInt(MandatoryTosPPWaitingKey, 0);
  }
  // From here on a new or replayed game no longer calls Accept.
  _playListeners.RemoveAll();
  SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::TosPPAccepted);
}

void TosPpManager::ShowLegalPopup() {
  ++_legalPopupRequests;
  if (ShowLegalPopupHook()) { ShowLegalPopupHook()(); }
}
