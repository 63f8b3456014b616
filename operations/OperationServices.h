#pragma once

// The operations root on the object tagged "MainOperations". Its creation step builds, in this
// order, the main-thread dispatcher, the service settings, the net settings, the web client, the
// network package, the common services package and then the managers (terms and privacy, ad
// consent, auto-start, identity, experiments, attribution, track, GDPR); it owns them for the life
// of the app. Its start step logs the player in; every resume re-checks the privacy status,
// re-requests the experiments and reports an app open to attribution.
//
// HTTP replies reach the main thread through the dispatcher, so every service reply and every
// continuation on one runs there. Without a service address (the setting "services.base") the
// game runs offline: nothing is requested, and analytics wait in their queue files.

#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Handle.h"
#include "operations/AttributionHelper.h"

#include <functional>
#include <memory>

namespace Engine::Tasks {
class ManualClock;
}
namespace Qavix::Core::Threading {
class EngineThreadDispatcher;
}
namespace Qavix::Core::Net {
class NetSettings;
class EngineWebClient;
class INetPackage;
}  // namespace Qavix::Core::Net
namespace Qavix::Qdk::Services::Common {
class ServicesSettings;
class ServicesCommonPackage;
}  // namespace Qavix::Qdk::Services::Common

class TosPpManager;
class AdConsentManager;
class AutoStartManager;
class IdentityManager;
class VexoManager;
class QTrackManager;
class GDPRManager;
class ICustomizationOperations;

class OperationServices : public Engine::Component {
 public:
  static constexpr const char* Tag = "MainOperations";
  static constexpr float ServiceTimeoutSeconds = 10.0f;
  static constexpr unsigned MinimumCompressionLength = 512;

  // The root on the object tagged "MainOperations", looked up again once the cached one is gone;
  // none outside the game scene.
  static OperationServices* MainOperationServices();
  // A component of the operations object, cached in `cached` until it is gone.
  template <typename T>
  static T* FindOnOperationsObject(Engine::Handle<T>& cached) {
    if (!cached) {
      Engine::GameObject* object = Engine::GameObject::FindWithTag(Tag);
      cached = object ? object->template GetComponent<T>() : nullptr;
    }
    return cached.Get();
  }

  // Scene data.
  // Adds the operations object's other components (notifications, legacy import, forced update). It
  // runs in the creation step, right after the services are built, so that those components wake,
  // listen and start exactly where the root's start-up needs them.
  std::function<void(Engine::GameObject&)> _addOperationComponents;
  // What customization takes from the screens (the loading cover and the toolbar notices), handed
  // on through the customization seam this root installs.
  std::shared_ptr<ICustomizationOperations> _customizationScreens;

  OperationServices();
  OperationServices(const OperationServices& other);
  ~OperationServices() override;

  void DescribeReferences(Engine::References& refs) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

  const std::shared_ptr<Qavix::Core::Threading::EngineThreadDispatcher>& ThreadDispatcher() const {
    return _threadDispatcher;
  }
  const std::shared_ptr<Qavix::Core::Net::EngineWebClient>& WebClient() const { return _webClient; }
  const std::shared_ptr<Qavix::Core::Net::INetPackage>& NetPackage() const { return _netPackage; }
  const std::shared_ptr<Qavix::Core::Net::NetSettings>& NetSettings() const { return _netSettings; }
  const std::shared_ptr<Qavix::Qdk::Services::Common::ServicesCommonPackage>& ServicesCommon() const {
    return _servicesCommon;
  }
  // The clock the analytics batches are timed on: it advances with the frames' unscaled time, so a
  // headless run sends on its virtual clock as a windowed run does on the real one.
  Engine::Tasks::ManualClock* FrameClock() const { return _frameClock.get(); }
  // Whether a service address is set, so requests are made at all.
  bool HasServiceAddress() const { return _hasServiceAddress; }
  // From the end of the creation step until the services are released: the span in which the
  // start-up wiring reads the player and the analytics through this root.
  bool ServicesReady() const { return _servicesReady; }

  ::TosPpManager* TosPpManager() const { return _tosPpManager.get(); }
  ::AdConsentManager* AdConsentManager() const { return _adConsentManager.get(); }
  ::AutoStartManager* AutoStartManager() const { return _autoStartManager.get(); }
  ::IdentityManager& IdentityManager() const { return *_identityManager; }
  ::VexoManager* VexoManager() const { return _vexoManager.get(); }
  ::AttributionHelper& AttributionHelper() { return *_attributionHelper; }
  ::QTrackManager* QTrackManager() const { return _qTrackManager.get(); }
  ::GDPRManager* GDPRManager() const { return _gdprManager.get(); }

 private:
  static Engine::Handle<OperationServices>& Cached();
  void BuildServices();
  void ReleaseServices();

  bool _hasServiceAddress = false;
  bool _servicesReady = false;
  std::unique_ptr<Engine::Tasks::ManualClock> _frameClock;
  std::shared_ptr<Qavix::Core::Threading::EngineThreadDispatcher> _threadDispatcher;
  std::shared_ptr<Qavix::Qdk::Services::Common::ServicesSettings> _servicesSettings;
  std::shared_ptr<Qavix::Core::Net::NetSettings> _netSettings;
  std::shared_ptr<Qavix::Core::Net::EngineWebClient> _webClient;
  std::shared_ptr<Qavix::Core::Net::INetPackage> _netPackage;
  std::shared_ptr<Qavix::Qdk::Services::Common::ServicesCommonPackage> _servicesCommon;
  std::unique_ptr<::TosPpManager> _tosPpManager;
  std::unique_ptr<::AdConsentManager> _adConsentManager;
  std::unique_ptr<::AutoStartManager> _autoStartManager;
  std::unique_ptr<::IdentityManager> _identityManager;
  std::unique_ptr<::VexoManager> _vexoManager;
  std::unique_ptr<::AttributionHelper> _attributionHelper;
  std::unique_ptr<::QTrackManager> _qTrackManager;
  std::unique_ptr<::GDPRManager> _gdprManager;
};
