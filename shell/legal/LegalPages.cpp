/*
 * Picks the address of a legal page and hands it to OperationServiceUtils to open. Each page asks
 * its manager first and falls back to a static address when the services or the manager are
 * missing.
 */
#include "shell/legal/LegalPages.h"

#include "operations/AdConsentManager.h"
#include "operations/OperationServiceUtils.h"
#include "operations/OperationServices.h"
#include "operations/TosPpManager.h"

namespace {

OperationServices* Services() {
  return OperationServices::MainOperationServices();
}

}  // namespace

void LegalPages::OpenTermsOfService() {
  TosPpManager* terms = Services() ? Services()->TosPpManager() : nullptr;
  OperationServiceUtils::OpenHttpsAddress(terms ? terms->GetTosURL() : TosPpManager::TermsOfServiceUrl());
}

void LegalPages::OpenPrivacyPolicy() {
  TosPpManager* terms = Services() ? Services()->TosPpManager() : nullptr;
  OperationServiceUtils::OpenHttpsAddress(terms ? terms->GetPpURL() : TosPpManager::PrivacyPolicyUrl());
}

void LegalPages::OpenAdsPolicy() {
  AdConsentManager* consent = Services() ? Services()->AdConsentManager() : nullptr;
  // The fallback address is still built for the current language code.
  OperationServiceUtils::OpenHttpsAddress(
      consent ? consent->GetLearnMoreURL() : AdConsentManager::LearnMoreURL(AdConsentManager::GetLanguageCode(), 0));
}
