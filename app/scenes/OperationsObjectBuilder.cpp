/*
 * Creates the "Operations" object with its root component and ties it to start-up and to the daily
 * challenge. Build gives the root a function that adds three further components, then installs two
 * sources on Initializer, which look the root up again at each call, so they follow its state
 * instead of a snapshot.
 */
#include "app/scenes/OperationsObjectBuilder.h"

#include "app/scenes/CustomizationScreens.h"
#include "daily_challenge/DailyChallengeFlowState.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Handle.h"
#include "operations/DataTransitionOperation.h"
#include "operations/ForceUpdateManager.h"
#include "operations/IDailyChallengeFlow.h"
#include "operations/IdentityManager.h"
#include "operations/LocalNotificationOperation.h"
#include "operations/OperationServices.h"
#include "operations/QTrackManager.h"
#include "sdk/services/analytics/AnalyticsPackage.h"
#include "shell/boot/Initializer.h"
#include "shell/boot/StartupAnalytics.h"

#include <memory>
#include <string>

namespace {

// A cloned operations object brings its own.
void AddOperationComponents(Engine::GameObject& object) {
  // The three checks are independent: an object that has just one of these components still gets
  // the other two.
  if (!object.GetComponent<LocalNotificationOperation>()) { object.AddComponent<LocalNotificationOperation>(); }
  if (!object.GetComponent<DataTransitionOperation>()) { object.AddComponent<DataTransitionOperation>(); }
  if (!object.GetComponent<ForceUpdateManager>()) { object.AddComponent<ForceUpdateManager>(); }
}

// The start-up wiring reports frame times, pauses and interactivity to the root's analytics and names
// the root's player, while its services are ready; before and after, there is no player and no analytics.
void ConnectStartup(OperationServices* services) {
  // The lambdas are stored statically and can outlive the root, so they hold a handle and test it
  // at each call instead of keeping the raw pointer.
  Engine::Handle<OperationServices> root(services);
  Initializer::AnalyticsSource = [root]() -> std::shared_ptr<IStartupAnalytics> {
    OperationServices* s = root.Get();
    // The tests run in this order because each later one goes through what the earlier ones
    // checked.
    if (!s || !s->ServicesReady() || !s->QTrackManager() || !s->QTrackManager()->AnalyticsPackage()) { return nullptr; }
    auto service = s->QTrackManager()->AnalyticsPackage()->AnalyticsService();
    return service ? std::make_shared<AnalyticsServiceStartupAnalytics>(std::move(service)) : nullptr;
  };
  Initializer::PlayerIdSource = [root] {
    OperationServices* s = root.Get();
    // An empty id means there is no player yet.
    return s && s->ServicesReady() ? s->IdentityManager().PlayerId() : std::string();
  };
}

}  // namespace

Engine::GameObject* OperationsObjectBuilder::Build() {
  Engine::GameObject* object = Engine::GameObject::Create("Operations");
  auto* services = object->AddComponent<OperationServices>();
  object->SetTag(OperationServices::Tag);
  services->_addOperationComponents = AddOperationComponents;
  services->_customizationScreens = std::make_shared<CustomizationScreens>();
  ConnectStartup(services);
  IDailyChallengeFlow::Install(std::make_shared<DailyChallengeFlowState>());
  return object;
}
