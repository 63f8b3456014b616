#pragma once

#include "core/board/BusListeners.h"
#include "core/board/SolitaireOrientation.h"
#include "engine/runtime/Component.h"
#include "shell/boot/PushIdRegistration.h"
#include "shell/boot/StartupAnalytics.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string>

namespace Engine {
class CrashReportingApp;
struct PushSubscriptionStateChanges;
}  // namespace Engine

// The game scene's app-wide wiring: frame rate, single touch and language, the file log (with the
// SDK's and the engine's lines routed into it), crash reporting, push notifications with the push-id
// registration, the status bar by orientation, and the frame-time, interactivity, pause, resume and
// shutdown reports to analytics. Lives for the whole run.
class Initializer : public Engine::Component {
 public:
  static constexpr const char* LogPrefix = "ruzaruvi-";
  static constexpr int LogRotationDays = 7;
  static constexpr int LogMaxArchiveFiles = 100;
  static constexpr const char* PushAppIdSetting = "pushAppId";

  // The crash reporter, once its dependency check succeeded; written once from the pool thread that
  // finishes the check, read from the main thread.
  static inline std::atomic<Engine::CrashReportingApp*> CrashReportingApp{nullptr};

  // The logged-in player's id ("0" before a login) and the analytics of the track manager; the
  // operations root supplies both. Unset, there is no player and no analytics.
  static inline std::function<std::string()> PlayerIdSource;
  static inline std::function<std::shared_ptr<IStartupAnalytics>()> AnalyticsSource;

  Initializer() = default;
  Initializer(const Initializer& other) : Engine::Component(other) {}

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

  static void InstallFileLog();
  static std::string PlayerId();
  static bool IsDeviceIPhone();

  void StartCrashReporting();
  void OnPushSubscriptionChanged(const Engine::PushSubscriptionStateChanges& changes);
  void TrackQidWithPushSdkId(const std::string& pushId);
  void OnLoginCompleted();
  void OnLoadingScreenHidden();
  void OnLoadingScreenActivated();
  void OnOrientationChanged(SolitaireOrientation orientation);

  PushIdRegistration& Registration() { return _registration; }

 private:
  static std::shared_ptr<IStartupAnalytics> CurrentAnalytics();
  void StartPushService();

  std::shared_ptr<IStartupAnalytics> _analyticsPackage;
  bool _isLoadingScreenHidden = false;
  int _engineLogForwarder = 0;
  PushIdRegistration _registration;
  BusListeners _listeners;
};
