/*
 * Checks, when experiments arrive, whether this build is older than the minimum set for its
 * market, and leads the player to the store. An immediate update is queued as a task that shows
 * the alert through ShowAlertHook; otherwise only a flag is raised. OnUpdate completes the queue's
 * active action and opens the store page for the platform.
 */
#include "operations/ForceUpdateManager.h"

#include "core/build/BuildInfo.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/bus/SolitaireTaskQueue.h"
#include "core/log/Logger.h"
#include "engine/platform/Settings.h"
#include "engine/platform/UrlOpener.h"
#include "engine/resources/Localization.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/ReferenceAudit.h"
#include "engine/runtime/References.h"
#include "operations/OperationServiceUtils.h"
#include "operations/OperationServices.h"
#include "operations/VexoExperiments.h"
#include "operations/VexoManager.h"

#include <charconv>

std::string ForceUpdateManager::iOSStoreURL() {
  return Engine::Settings::Get(IOSStoreUrlKey, "https://store.invalid/ios/ruzaruvi");
}

std::string ForceUpdateManager::AndroidStoreURL() {
  return Engine::Settings::Get(AndroidStoreUrlKey, "https://store.invalid/android/ruzaruvi");
}

std::string ForceUpdateManager::AmazonStoreURL() {
  return Engine::Settings::Get(AmazonStoreUrlKey, "https://store.invalid/amazon/ruzaruvi");
}

// The hook is a function-local static, so it exists by the time the audit table below or any other
// static initializer asks for it.
std::function<void(const ForceUpdateManager::AlertModel&)>& ForceUpdateManager::ShowAlertHook() {
  static std::function<void(const AlertModel&)> hook;
  return hook;
}

namespace {
const Engine::ReferenceAudit::Table table("ForceUpdateManager", [](Engine::References& refs) {
  refs.Required("ShowAlertHook", ForceUpdateManager::ShowAlertHook());
});
}  // namespace

Engine::Handle<ForceUpdateManager>& ForceUpdateManager::Cached() {
  static Engine::Handle<ForceUpdateManager> cached;
  return cached;
}

ForceUpdateManager* ForceUpdateManager::MainManager() {
  return OperationServices::FindOnOperationsObject(Cached());
}

const char* ForceUpdateManager::MarketExperiment() {
  // Amazon is tested first, since such a build could otherwise be given the Android experiment.
  if (BuildInfo::isAmazonMarket()) { return VexoExperiments::AmazonForceUpdate; }
  return BuildInfo::isAndroid() ? VexoExperiments::AndroidForceUpdate : VexoExperiments::iOSForceUpdate;
}

// Only a strictly lower build needs the update: with a minimum of 120, build 119 does and 120 does
// not. Text that is not one whole number, such as "1.20" or an empty one, never forces an update.
bool ForceUpdateManager::NeedsUpdate(const std::string& buildNumber, int minVersion) {
  long long build = 0;
  auto [end, error] = std::from_chars(buildNumber.data(), buildNumber.data() + buildNumber.size(), build);
  if (error != std::errc() || end != buildNumber.data() + buildNumber.size() || buildNumber.empty()) { return false; }
  return build < minVersion;
}

void ForceUpdateManager::Awake() {
  _listeners.Add(SolitaireMessengerEvents::ExperimentsAvailable,
                 Callback<>(this, &ForceUpdateManager::OnExperimentsAvailable));
}

void ForceUpdateManager::OnExperimentsAvailable() {
  OperationServices* services = OperationServices::MainOperationServices();
  VexoManager* vexo = services ? services->VexoManager() : nullptr;
  const char* experiment = MarketExperiment();
  if (!vexo || !vexo->IsExperimentEnabled(experiment)) { return; }
  if (!NeedsUpdate(BuildInfo::BuildNumber(), vexo->GetIntVariableValueForExperiment(experiment, "minVersion"))) {
    return;
  }
  if (vexo->GetBoolVariableValueForExperiment(experiment, "immediate")) {
    SolitaireTaskQueue* queue = SolitaireTaskQueue::MainTaskQueue();
    // The action may run after this component is gone; the handle then tests false and nothing is
    // shown.
    Engine::Handle<ForceUpdateManager> self = this;
    if (queue) {
      queue->AddAction([self] {
        if (self) { self.Get()->ShowForceUpdatePopup(); }
      });
    }
  } else {
    _nonImmediateForceUpdateRequired = true;
  }
}

void ForceUpdateManager::ShowForceUpdatePopup() {
  AlertModel model;
  model.title = Engine::Localization::Translate("ForceUpdateTitle");
  model.description = Engine::Localization::Translate("ForceUpdateDesc");
  model.submitTitle = Engine::Localization::Translate("ForceUpdateAction");
  if (ShowAlertHook()) { ShowAlertHook()(model); }
}

void ForceUpdateManager::OnUpdate() {
  // Done before the store opens; without a queue the store page still opens.
  if (SolitaireTaskQueue* queue = SolitaireTaskQueue::MainTaskQueue()) { queue->CompleteActiveAction(); }
  OpenStorePage();
}

void ForceUpdateManager::OpenStorePage() {
  // The Amazon check counts only on Android; a build for any other platform gets the iOS address.
  std::string url = !BuildInfo::isAndroid()       ? iOSStoreURL()
                    : BuildInfo::isAmazonMarket() ? AmazonStoreURL()
                                                  : AndroidStoreURL();
  OperationServiceUtils::OpenHttpsAddress(url);
}
