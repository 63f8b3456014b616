#pragma once

// Whether the ad-consent dialog may be shown, the player's answer with its cooldown in whole days,
// and the ads-policy page in the player's language. "Ruzaruvi_GDPR_AdsConsent_Dialog_FIXED"
// switches the dialog on and sets the cooldown; "allgames_ad_consent" names the policy, its
// version and whether the dialog is shown. Without experiments the dialog is never due; a stored
// answer is still passed to the ad networks once the ads SDK has started.

#include "core/board/BusListeners.h"

#include <cstdint>
#include <functional>
#include <string>

class AdConsentManager {
 public:
  static constexpr const char* DialogExperiment = "Ruzaruvi_GDPR_AdsConsent_Dialog_FIXED";
  static constexpr const char* PolicyExperiment = "allgames_ad_consent";
  static constexpr const char* PolicyVariant = "general_ad_consent_policy_v1";
  static constexpr const char* FormattedAdConsentTextKey = "AdConsentText_F";
  static constexpr const char* UserProvidedConsentKey = "AdConsentUserProvidedConsent";
  static constexpr const char* CooldownStartDateKey = "AdConsentCooldownStartDate";
  static constexpr const char* LocalCooldownDaysKey = "AdConsentLocalCooldownDays";
  // The setting of the build holding the ads-policy site's address.
  static constexpr const char* AdsPolicySiteKey = "legal.adsPolicySite";

  // Passes an answer to the extra ad networks, after the mediation SDK has it; installed by the ad
  // service. Without one only the mediation SDK gets the answer.
  static std::function<void(bool granted)>& PassConsentHook();

  AdConsentManager();
  AdConsentManager(const AdConsentManager&) = delete;
  AdConsentManager& operator=(const AdConsentManager&) = delete;

  bool ShouldShowAdConsent() const;
  bool IsVisibleAdConsent() const { return _visible; }
  void DidShowAdConsent() { _visible = true; }
  void GrantedAdConsent() { Answer(true); }
  void DeniedAdConsent() { Answer(false); }

  std::string GetLearnMoreURL() const;
  // The language part of the locale code: before the first "_" on Android, before "-" elsewhere.
  static std::string GetLanguageCode();
  // The ads-policy page for a locale code and policy version.
  static std::string LearnMoreURL(const std::string& localeCode, int policyVersion);

 private:
  void OnExperimentsAvailable();
  void OnAdSdkDidInitialize();
  void Answer(bool granted);
  static void PassToNetworks(bool granted);

  int _policyVersion = 0;
  bool _showDialog = false;
  bool _visible = false;
  BusListeners _listeners;
};
