/*
 * Answers the auto-start question anew on each call from the main operation services, keeping no
 * state; if those or one of the managers it needs are missing, the answer is no.
 */
#include "operations/AutoStartManager.h"

#include "operations/AdConsentManager.h"
#include "operations/IDailyChallengeFlow.h"
#include "operations/OperationServices.h"
#include "operations/TosPpManager.h"
#include "operations/VexoManager.h"

bool AutoStartManager::IsExperimentActive() const {
  OperationServices* services = OperationServices::MainOperationServices();
  return services && services->VexoManager() &&
         services->VexoManager()->GetVariantForExperiment(ExperimentName) == ActiveVariant;
}

bool AutoStartManager::ShouldAutoStart() const {
  OperationServices* services = OperationServices::MainOperationServices();
  // Must come first: the next line calls through both managers without a check.
  if (!services || !services->TosPpManager() || !services->AdConsentManager()) { return false; }
  return services->TosPpManager()->AcceptedTosPp() && !services->AdConsentManager()->ShouldShowAdConsent() &&
         IsExperimentActive() && IDailyChallengeFlow::IsActive();
}
