#include "operations/OperationServices.h"

#include "operations/DailyChallengeOperations.h"

#include "engine/net/HttpService.h"
#include "engine/platform/AttributionSdk.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/References.h"
#include "engine/runtime/Time.h"
#include "engine/tasks/ManualClock.h"
#include "operations/AdConsentManager.h"
#include "operations/AdsOperations.h"
#include "operations/AidsOperationsFeed.h"
#include "operations/AidsRemoteConfigFeed.h"
#include "operations/AppSettings.h"
#include "operations/AutoStartManager.h"
#include "operations/CustomizationOperationsFeed.h"
#include "operations/GDPRManager.h"
#include "operations/IdentityManager.h"
#include "operations/OperationServiceUtils.h"
#include "operations/QTrackManager.h"
#include "operations/TosPpManager.h"
#include "operations/VexoManager.h"
#include "sdk/foundation/net/EngineWebClient.h"
#include "sdk/foundation/net/NetPackage.h"
#include "sdk/foundation/net/NetSettings.h"
#include "sdk/foundation/threading/EngineThreadDispatcher.h"
#include "sdk/services/common/ServicesCommonPackage.h"
#include "sdk/services/common/ServicesSettings.h"

Engine::Handle<OperationServices>& OperationServices::Cached() {
  static Engine::Handle<OperationServices> cached;
  return cached;
}

OperationServices* OperationServices::MainOperationServices() {
  return FindOnOperationsObject(Cached());
}

// The attribution helper exists from construction: the card core counts its milestones even on
// an operations object that was never started.
OperationServices::OperationServices() : _attributionHelper(std::make_unique<::AttributionHelper>()) {}

OperationServices::OperationServices(const OperationServices& other)
    : Engine::Component(other),
      _addOperationComponents(other._addOperationComponents),
      _customizationScreens(other._customizationScreens),
      _attributionHelper(std::make_unique<::AttributionHelper>()) {}

OperationServices::~OperationServices() {
  ReleaseServices();
}

void OperationServices::DescribeReferences(Engine::References& refs) {
  refs.Required("_addOperationComponents", _addOperationComponents);
  refs.Required("_customizationScreens", _customizationScreens);
}

void OperationServices::Awake() {
  // The managers below look the root up while they are built; they must find this component.
  Cached() = this;
  BuildServices();
  if (Engine::GameObject* object = GetGameObject(); object && _addOperationComponents) {
    _addOperationComponents(*object);
  }
}

void OperationServices::BuildServices() {
  namespace Net = Qavix::Core::Net;
  namespace Common = Qavix::Qdk::Services::Common;
  _frameClock = std::make_unique<Engine::Tasks::ManualClock>();
  _threadDispatcher = std::make_shared<Qavix::Core::Threading::EngineThreadDispatcher>();
  std::weak_ptr<Qavix::Core::Threading::EngineThreadDispatcher> dispatcher = _threadDispatcher;
  Engine::Net::HttpService::Shared().SetCompletionPoster([dispatcher](Engine::Net::HttpService::Action action) {
    if (auto d = dispatcher.lock()) { d->Invoke(std::move(action)); }
  });

  std::string base = AppSettings::ServiceBaseAddress();
  _hasServiceAddress = !base.empty();
  _servicesSettings = std::make_shared<Common::ServicesSettings>(AppSettings::GetAppId(), base, ServiceTimeoutSeconds,
                                                                 true, MinimumCompressionLength);
  _servicesSettings->SetThreadDispatcher(_threadDispatcher);
  _netSettings = std::make_shared<Net::NetSettings>();
  _webClient = std::make_shared<Net::EngineWebClient>(_netSettings, nullptr);
  _netPackage = std::make_shared<Net::NetPackage>(_webClient, _threadDispatcher.get(), _netSettings, nullptr);
  _servicesCommon = std::make_shared<Common::ServicesCommonPackage>(*_netPackage, _servicesSettings);

  _tosPpManager = std::make_unique<::TosPpManager>();
  _adConsentManager = std::make_unique<::AdConsentManager>();
  _autoStartManager = std::make_unique<::AutoStartManager>();
  _identityManager = std::make_unique<::IdentityManager>();
  _vexoManager = std::make_unique<::VexoManager>();
  _qTrackManager = std::make_unique<::QTrackManager>();
  _gdprManager = std::make_unique<::GDPRManager>();
  IDailyChallengeOperations::Install(std::make_shared<DailyChallengeOperations>(*this));
  AidsRemoteConfigFeed::Install(*this);
  AidsOperationsFeed::Install(*this);
  CustomizationOperationsFeed::Install(*this, _customizationScreens);
  IAdsOperations::Install(std::make_shared<::AdsOperations>(*this));
  _servicesReady = true;
}

void OperationServices::Start() {
  if (_hasServiceAddress) { _identityManager->StartManager(); }
}

void OperationServices::Update() {
  Engine::AttributionSdk::Pump();
  if (_frameClock) {
    _frameClock->Advance(std::chrono::duration_cast<Engine::Tasks::ManualClock::Duration>(
        std::chrono::duration<double>(Engine::Time::UnscaledDeltaTime())));
    // A window that waits between frames runs the frame in which the next of these timers is due; they
    // time background work (the track batches' back-off), which may wait up to a second for a wake-up
    // that comes anyway.
    if (auto due = _frameClock->NextDue()) {
      Engine::Application::WakeIn(std::chrono::duration<double>(*due - _frameClock->Now()).count(), 1.0);
    }
  }
}

// The host reports a resume at launch too, before the start step: it opens the app as every
// later resume does ("AppOpen" and its milestones). Before the player has an account there is no
// session to ask for the experiments with, and the login asks for them the moment it completes:
// such a request would only fail, be reported as an error and be retried.
void OperationServices::OnApplicationPause(bool paused) {
  if (paused || !_servicesReady) { return; }
  _gdprManager->CheckStatus();
  const std::string& player = _identityManager->PlayerId();
  if (!player.empty() && player != "0") { _vexoManager->RequestExperiments(); }
  _attributionHelper->ApplicationBecomeFocused();
}

void OperationServices::OnDestroy() {
  ReleaseServices();
}

void OperationServices::ReleaseServices() {
  if (!_threadDispatcher) { return; }
  // Waiting retries die with their routines on this component.
  OperationServiceUtils::ActiveRequests().clear();
  IDailyChallengeOperations::Install(nullptr);
  AidsRemoteConfigFeed::Remove();
  AidsOperationsFeed::Remove();
  CustomizationOperationsFeed::Remove();
  IAdsOperations::Install(nullptr);
  _servicesReady = false;
  _gdprManager.reset();
  _qTrackManager.reset();
  _vexoManager.reset();
  _identityManager.reset();
  _autoStartManager.reset();
  _adConsentManager.reset();
  _tosPpManager.reset();
  if (_servicesCommon) { _servicesCommon->Dispose(); }
  _servicesCommon.reset();
  _netPackage.reset();
  if (_webClient) { _webClient->Dispose(); }
  _webClient.reset();
  Engine::Net::HttpService::Shared().SetCompletionPoster(nullptr);
  _threadDispatcher->Dispose();
  _threadDispatcher.reset();
  _frameClock.reset();
}
