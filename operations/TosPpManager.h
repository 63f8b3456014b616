#pragma once

// Whether the player accepted the terms of service and the privacy policy, and the update flow of
// the experiment "Tos_PP_Update": a new version is either mandatory (a blocking legal popup, kept
// waiting in the preferences and shown again at every launch, offline too, until accepted) or
// optional (announced once per run with "TosPpOptionalRequired" for the settings badge). Until the
// terms are accepted, starting or replaying a game accepts them.
//
// The legal popup itself belongs to the screens; they install the hook that queues it.

#include "core/board/BusListeners.h"

#include <functional>
#include <optional>
#include <string>

class TosPpManager {
 public:
  static constexpr const char* ExperimentName = "Tos_PP_Update";
  static constexpr const char* FormattedLegalTextKey = "LegalText_F";
  static constexpr const char* AcceptedTosPPKey = "AcceptedTosPP";
  static constexpr const char* AcceptedExperimentTosVersionKey = "AcceptedExperimentTosVersion";
  static constexpr const char* AcceptedExperimentPpVersionKey = "AcceptedExperimentPpVersion";
  static constexpr const char* MandatoryTosPPWaitingKey = "MandatoryTosPPWaiting";
  static constexpr const char* MandatoryTosPPWaitingTosVersionKey = "MandatoryTosPPWaitingTosVersion";
  static constexpr const char* MandatoryTosPPWaitingPpVersionKey = "MandatoryTosPPWaitingPpVersion";
  // Settings of the build holding the default addresses of the two legal pages.
  static constexpr const char* TermsOfServiceUrlKey = "legal.termsOfServiceUrl";
  static constexpr const char* PrivacyPolicyUrlKey = "legal.privacyPolicyUrl";

  static std::string TermsOfServiceUrl();
  static std::string PrivacyPolicyUrl();

  // Queues the mandatory legal popup; installed by the screens. Without one the request is only
  // counted, and the waiting popup stays in the preferences for a later launch.
  static std::function<void()>& ShowLegalPopupHook();

  TosPpManager();
  TosPpManager(const TosPpManager&) = delete;
  TosPpManager& operator=(const TosPpManager&) = delete;

  void AcceptTosPP();
  void AcceptTosPPFromMandatoryPopup();
  bool IsOptionalTosPPRequired() const;
  // The experiment's address when it is active and the address is a non-empty https address, else
  // the default one.
  std::string GetTosURL() const;
  std::string GetPpURL() const;

  bool AcceptedTosPp() const { return _acceptedTosPp; }
  int ExperimentTosVersion() const { return _experimentTosVersion; }
  int ExperimentPpVersion() const { return _experimentPpVersion; }
  bool ActivatedOptionalProcess() const { return _activatedOptionalProcess; }
  int LegalPopupRequests() const { return _legalPopupRequests; }

 private:
  void OnExperimentsAvailable();
  bool AcceptanceStatus() const;
  void Accept();
  void ShowLegalPopup();

  bool _experimentActive = false;
  bool _experimentMandatory = false;
  int _experimentTosVersion = 0;
  int _experimentPpVersion = 0;
  std::optional<std::string> _experimentTosUrl;
  std::optional<std::string> _experimentPpUrl;
  bool _popupShown = false;
  bool _activatedOptionalProcess = false;
  bool _acceptedTosPp = false;
  int _legalPopupRequests = 0;
  BusListeners _listeners;
  BusListeners _playListeners;
};
