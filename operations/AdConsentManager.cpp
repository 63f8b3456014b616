/*
 * Decides when the ad-consent dialog is due, records the player's answer and hands it to the ad
 * networks, and builds the address of the policy page. Experiment values arrive by a bus event and
 * feed the later checks and the page's version. An answer is stored in the preferences, from where
 * it is passed on again when the ads SDK reports its start.
 */
#include "operations/AdConsentManager.h"

#include "core/bus/SolitaireMessengerEvents.h"
#include "engine/platform/AdsMediationSdk.h"
#include "engine/platform/Settings.h"
#include "engine/prefs/DamagedStoredValue.h"
#include "engine/prefs/Preferences.h"
#include "engine/runtime/ReferenceAudit.h"
#include "engine/runtime/References.h"
#include "operations/AnalyticsPersistentStore.h"
#include "operations/OperationServices.h"
#include "operations/VexoManager.h"
#include "sdk/foundation/platform/DeviceInfo.h"

#include <cctype>

namespace {

using Engine::Preferences;

// Null while there are no operation services, so callers test the result before use.
VexoManager* Vexo() {
  OperationServices* services = OperationServices::MainOperationServices();
  return services ? services->VexoManager() : nullptr;
}

// The cast to unsigned char is needed because tolower is undefined for negative char values, which
// bytes outside ASCII can be.
std::string Lower(std::string text) {
  for (char& c : text) { c = static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }
  return text;
}

// "de_DE" on Android and "de-DE" elsewhere both give "de". Without the separator find returns
// npos, and the whole code is kept.
std::string LanguageOf(const std::string& localeCode) {
  bool android = Qavix::Core::Platform::DeviceInfo::Platform() == Qavix::Core::Platform::Platform::Android;
  return localeCode.substr(0, localeCode.find(android ? '_' : '-'));
}

}  // namespace

// A local static is built on first use, so static initialisers such as the table below can reach
// the hook in any order.
std::function<void(bool)>& AdConsentManager::PassConsentHook() {
  static std::function<void(bool)> hook;
  return hook;
}

namespace {
const Engine::ReferenceAudit::Table table("AdConsentManager", [](Engine::References& refs) {
  refs.Required("PassConsentHook", AdConsentManager::PassConsentHook());
});
}  // namespace

// The callbacks hold this object's address. Nothing is fetched here, so until the experiments
// event the version stays 0 and the dialog stays off.
AdConsentManager::AdConsentManager() {
  _listeners.Add(SolitaireMessengerEvents::ExperimentsAvailable,
                 Callback<>(this, &AdConsentManager::OnExperimentsAvailable));
  _listeners.Add(SolitaireMessengerEvents::AdSdkDidInitialize,
                 Callback<>(this, &AdConsentManager::OnAdSdkDidInitialize));
}

void AdConsentManager::OnExperimentsAvailable() {
  VexoManager* vexo = Vexo();
  if (!vexo) { return; }
  _policyVersion = vexo->GetIntVariableValueForExperiment(PolicyExperiment, "policyVersion");
  _showDialog = vexo->GetBoolVariableValueForExperiment(PolicyExperiment, "showDialog");
  auto cooldown = vexo->GetVariableValueForExperiment(DialogExperiment, "cooldownSeconds");
  // A missing or empty variable leaves the stored cooldown as it was. The division drops part
  // days: 172800 seconds give 2 days, 90000 give 1.
  if (cooldown && !cooldown->empty()) {
    Preferences::SetInt(LocalCooldownDaysKey, VexoManager::ParseInt(*cooldown) / 86400);
  }
}

bool AdConsentManager::ShouldShowAdConsent() const {
  VexoManager* vexo = Vexo();
  if (!vexo || !vexo->IsExperimentEnabled(DialogExperiment) || !_showDialog ||
      vexo->GetVariantForExperiment(PolicyExperiment) != PolicyVariant) {
    return false;
  }
  std::int64_t start = Preferences::GetInt(CooldownStartDateKey, 0);
  // 0 means no answer has started a cooldown. Afterwards only full days count: one and a half days
  // give 1, which is too few for a cooldown of 2.
  if (start == 0) { return true; }
  std::int64_t days = (AnalyticsPersistentStore::UnixNow()() - start) / AnalyticsPersistentStore::SecondsPerDay;
  return days >= Preferences::GetInt(LocalCooldownDaysKey, 0);
}

// A refusal starts the cooldown just as a grant does.
void AdConsentManager::Answer(bool granted) {
  PassToNetworks(granted);
  Preferences::SetInt(UserProvidedConsentKey, granted ? 1 : 0);
  Preferences::SetInt(CooldownStartDateKey, AnalyticsPersistentStore::Saturated(AnalyticsPersistentStore::UnixNow()()));
}

void AdConsentManager::OnAdSdkDidInitialize() {
  // -1 stands for no answer yet and is not passed on, so the networks never take silence for a
  // refusal.
  const int stored = Engine::DamagedStoredValue::ReadInt(
      UserProvidedConsentKey, -1, [](int consent) { return consent >= -1 && consent <= 1; },
      "is not 0 (refused) or 1 (granted)");
  if (stored != -1) { PassToNetworks(stored == 1); }
}

// The mediation SDK first, then the extra ad networks it does not mediate.
void AdConsentManager::PassToNetworks(bool granted) {
  if (granted) {
    Engine::AdsMediationSdk::GrantConsent();
  } else {
    Engine::AdsMediationSdk::RevokeConsent();
  }
  // Calling an empty std::function throws, hence the test.
  if (PassConsentHook()) { PassConsentHook()(granted); }
}

std::string AdConsentManager::GetLanguageCode() {
  return LanguageOf(Qavix::Core::Platform::DeviceInfo::LocaleCode());
}

std::string AdConsentManager::GetLearnMoreURL() const {
  return LearnMoreURL(Qavix::Core::Platform::DeviceInfo::LocaleCode(), _policyVersion);
}

std::string AdConsentManager::LearnMoreURL(const std::string& localeCode, int policyVersion) {
  std::string language = LanguageOf(localeCode);
  // The Chinese pages are chosen by the whole code: the language part alone cannot tell them apart.
  std::string whole = Lower(localeCode);
  // The comparison is in lower case, so "zh-CN" and "zh_CN" both match on either platform.
  if (whole == "zh_hant" || whole == "zh-cn" || whole == "zh_cn" || whole == "zh_hans") { language = "zh_CN"; }
  // The paths below begin with a slash, so the configured site should not end in one.
  std::string site = Engine::Settings::Get(AdsPolicySiteKey, "https://www.qavix.com");
  // English pages have no language part: version 3 gives "/legal/ads/3/" for "en" and
  // "/de/legal/ads/3/" for "de".
  if (language == "us" || language == "en") { return site + "/legal/ads/" + std::to_string(policyVersion) + "/"; }
  return site + "/" + language + "/legal/ads/" + std::to_string(policyVersion) + "/";
}
