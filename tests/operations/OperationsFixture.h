#pragma once

// The smallest real operations layer: an app whose preferences and queue files live in a folder of
// the test, protected storage beside them, the loopback services answering the game's experiment
// set under the game's app id, and the operations root on its tagged object. Replies come over real
// HTTP to the main thread, so waits step frames until the awaited state arrives; game time only
// advances with the frames the test steps.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "daily_challenge/DailyChallengeFlowState.h"
#include "engine/platform/AttributionSdk.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/SecureStorage.h"
#include "engine/platform/Settings.h"
#include "engine/prefs/Preferences.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/tasks/ManualClock.h"
#include "operations/AppSettings.h"
#include "operations/DataTransitionOperation.h"
#include "operations/ForceUpdateManager.h"
#include "operations/IDailyChallengeFlow.h"
#include "operations/IdentityManager.h"
#include "operations/LocalNotificationOperation.h"
#include "operations/OperationServiceUtils.h"
#include "operations/OperationServices.h"
#include "operations/OperationsPersistentStore.h"
#include "operations/QTrackEvents.h"
#include "operations/QTrackManager.h"
#include "sdk/foundation/platform/DeviceInfo.h"
#include "sdk/foundation/platform/DeviceInfoDesktop.h"
#include "sdk/services/common/ServiceSession.h"
#include "sdk/services/common/ServicesCommonPackage.h"
#include "sdk/services/track/TrackPackage.h"
#include "tools/loopback/GameExperiments.h"
#include "tools/loopback/ServicesServer.h"

namespace OperationsTest {

using json = nlohmann::json;

// One queued track call as the track service stored it.
struct QueuedCall {
  json fields;
  // "<none>" for a level or value that is absent or null.
  std::string Text(const char* key) const {
    return fields.contains(key) && fields[key].is_string() ? fields[key].get<std::string>() : "<none>";
  }
  std::string Value() const {
    return fields.contains("value") && !fields["value"].is_null() ? fields["value"].dump() : "<none>";
  }
};

// Device facts a test sets: an Android-style locale, the two device ids and ad tracking.
class TestDeviceInfo : public Qavix::Core::Platform::DeviceInfoDesktop {
 public:
  Qavix::Core::Platform::TriState IsAdTrackingEnabled() override { return adTracking; }
  std::string LocaleCode() override { return locale; }
  std::string AndroidId() override { return "android-7"; }
  std::string GoogleAdvertisingId() override { return "gaid-9"; }

  Qavix::Core::Platform::TriState adTracking = Qavix::Core::Platform::TriState::True;
  std::string locale = "en_US";
};

class OperationsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    SolitaireMessenger::ClearRegistrations();
    QTrackEvents::GameType = QTrackEvents::NormalGameType;
    IDailyChallengeFlow::Install(std::make_shared<DailyChallengeFlowState>());
    Engine::AttributionSdk::Reset();
    _folder =
        std::filesystem::temp_directory_path() / ("ruzaruvi-operations-" + std::to_string(::getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(_folder);
    std::filesystem::create_directories(_folder);
    Engine::ApplicationOptions options;
    options.preferencesFolder = _folder;
    _app = std::make_unique<Engine::Application>(options);
    OperationsPersistentStore::UseSecureStorage(Engine::SecureStorage(_folder / "secure"));
    _device = std::make_shared<TestDeviceInfo>();
    Qavix::Core::Platform::DeviceInfo::InitializeWithCustomImplementation(_device);
    Engine::Reachability::SetOnline(true);
    Loopback::ServicesServer::Options serverOptions;
    serverOptions.appId = AppSettings::GetAppId();
    _server = std::make_unique<Loopback::ServicesServer>(serverOptions);
    ASSERT_TRUE(_server->Start());
    Loopback::GameExperiments::Register(*_server);
    Engine::Settings::Set(AppSettings::ServiceBaseKey, _server->BaseUrl());
    Listen(SolitaireMessengerEvents::LoginCompleted);
    Listen(SolitaireMessengerEvents::ExperimentsAvailable);
    Listen(SolitaireMessengerEvents::CCPAStatusChanged);
    Listen(SolitaireMessengerEvents::DailyChallengeListsExperimentsAvailable);
    Listen(SolitaireMessengerEvents::VexoRequestFailed);
  }

  void TearDown() override {
    Quit();
    QTrackManager::BatchClock() = nullptr;
    _server->Stop();
    _app.reset();
    SolitaireMessenger::ClearRegistrations();
    IDailyChallengeFlow::Install(nullptr);
    Engine::Settings::Clear();
    Engine::Reachability::SetOnline(true);
    OperationsPersistentStore::UseSecureStorage(std::nullopt);
    Qavix::Core::Platform::DeviceInfo::Reset();
    IdentityManager::UtcNow() = [] { return Qavix::Core::Util::DateTime::UtcNow(); };
    std::filesystem::remove_all(_folder);
  }

  // The analytics batches of the next launches are timed on `_batchClock`, which only the test moves.
  void TimeBatchesByHand() { QTrackManager::BatchClock() = &_batchClock; }

  void Offline() { Engine::Settings::Set(AppSettings::ServiceBaseKey, ""); }

  // A launch: the operations root is created with its object's other components as the game scene
  // has them, and its start step runs in the first frame.
  OperationServices* Launch() {
    _object = Engine::GameObject::Create("Operations");
    _object->SetTag(OperationServices::Tag);
    // Asleep until the root has what the scene builder gives it.
    _object->SetActive(false);
    _services = _object->AddComponent<OperationServices>();
    _services->_addOperationComponents = [](Engine::GameObject& object) {
      object.AddComponent<LocalNotificationOperation>();
      object.AddComponent<DataTransitionOperation>();
      object.AddComponent<ForceUpdateManager>();
    };
    _object->SetActive(true);
    _app->Step();
    return _services;
  }

  void Quit() {
    if (!_object) return;
    Engine::GameObject::DestroyImmediate(_object);
    _object = nullptr;
    _services = nullptr;
  }

  // Frames (of 1/60 s game time each) until the condition holds; replies arrive over real HTTP.
  bool RunUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
      _app->Step();
      if (condition()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }

  // Frames for `seconds` of game time.
  void RunFor(float seconds) { _app->StepFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

  // Frames until the server has received `count` requests to the path.
  bool AwaitRequests(const std::string& path, std::size_t count) {
    return RunUntil([&] { return _server->RequestsTo(path).size() >= count; });
  }

  int Heard(std::string_view message) const {
    int n = 0;
    for (const auto& m : _heard) n += m == message;
    return n;
  }

  // Every call in the queue files, oldest first within each priority.
  std::vector<QueuedCall> QueuedCalls() const {
    std::vector<QueuedCall> calls;
    auto package = _services->QTrackManager()->TrackPackage();
    package->NormalPriorityStorage()->WaitForFileWork();
    package->HighPriorityStorage()->WaitForFileWork();
    for (const char* priority : {"trackCallsNormal", "trackCallsHigh"}) {
      const auto dir = _folder / priority / "trackCalls";
      if (!std::filesystem::exists(dir)) continue;
      std::vector<std::filesystem::path> files;
      for (const auto& entry : std::filesystem::directory_iterator(dir)) files.push_back(entry.path());
      std::sort(files.begin(), files.end());
      for (const auto& file : files) {
        std::ifstream in(file);
        std::string line;
        while (std::getline(in, line)) {
          auto bar = line.rfind("},");
          if (bar == std::string::npos) continue;
          json outer = json::parse(line.substr(0, bar + 1), nullptr, false);
          if (!outer.is_object() || !outer.contains("trackCall")) continue;
          json fields = json::parse("{" + outer["trackCall"].get<std::string>() + "}", nullptr, false);
          if (fields.is_object()) calls.push_back({fields});
        }
      }
    }
    return calls;
  }

  std::vector<QueuedCall> QueuedWithCounter(const std::string& counter) const {
    std::vector<QueuedCall> out;
    for (const auto& call : QueuedCalls()) {
      if (call.fields.value("counter", std::string()) == counter) out.push_back(call);
    }
    return out;
  }

  std::filesystem::path _folder;
  std::unique_ptr<Engine::Application> _app;
  std::unique_ptr<Loopback::ServicesServer> _server;
  Engine::GameObject* _object = nullptr;
  OperationServices* _services = nullptr;
  std::vector<std::string> _heard;
  std::shared_ptr<TestDeviceInfo> _device;
  Engine::Tasks::ManualClock _batchClock{std::chrono::seconds(1000)};

 private:
  void Listen(std::string_view message) {
    SolitaireMessenger::AddListener(message, Callback<>(this, [this, message] { _heard.emplace_back(message); }));
  }
};

}  // namespace OperationsTest
