/*
 * Sets up the app-wide services and then feeds them for as long as the component runs. Awake
 * subscribes to the message bus and installs the file log ahead of its first lines; Start begins
 * crash reporting and push, then takes the analytics object that Update and the pause and quit
 * callbacks use. Bus events switch the loading-screen flag, which picks the phase for frame times,
 * and a login passes the player id on to whatever was started without one. OnDestroy takes back
 * the bus listeners and the engine log handler.
 */
#include "shell/boot/Initializer.h"

#include "core/board/DeviceMeasurements.h"
#include "core/board/SolitaireCamera.h"
#include "core/build/BuildInfo.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/log/Logger.h"
#include "core/log/LoggerAppender.h"
#include "core/log/LoggerConfig.h"
#include "core/platform/ApplicationChrome.h"
#include "engine/input/Input.h"
#include "engine/platform/CrashReporting.h"
#include "engine/platform/Debug.h"
#include "engine/platform/PushNotifications.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "engine/resources/Localization.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Handle.h"
#include "engine/runtime/ReferenceAudit.h"
#include "engine/runtime/References.h"
#include "engine/runtime/Time.h"
#include "sdk/foundation/log/Config.h"

#include <chrono>
#include <cstdio>

namespace {

// The operations root installs both while its services exist.
const Engine::ReferenceAudit::Table table("Initializer", [](Engine::References& refs) {
  refs.Required("PlayerIdSource", Initializer::PlayerIdSource);
  refs.Required("AnalyticsSource", Initializer::AnalyticsSource);
});

using Qavix::Metrics::Analytics::GamePhase;

bool IsPortrait() {
  Engine::ScreenOrientation o = Engine::Screen::Orientation();
  return o == Engine::ScreenOrientation::Portrait || o == Engine::ScreenOrientation::PortraitUpsideDown;
}

// The engine's own console lines (the orientation line among them) go to the file log too; errors
// and exceptions already reach it through the log's engine capture. The guard keeps a console echo
// of the log itself from coming back in.
thread_local bool t_forwarding = false;

// Returns the handler's id, which OnDestroy needs to remove it again.
int ForwardEngineLines() {
  return Engine::Debug::AddHandler([](Engine::LogType type, const std::string& message, const std::string&) {
    if (t_forwarding) { return; }
    if (type != Engine::LogType::Log && type != Engine::LogType::Warning) { return; }
    // The flag is per thread, so a line logged on another thread during the forwarding is still
    // taken.
    t_forwarding = true;
    if (type == Engine::LogType::Log) {
      Logger::Info(message);
    } else {
      Logger::Warn(message);
    }
    t_forwarding = false;
  });
}

const char* TrueFalse(bool value) {
  return value ? "True" : "False";
}

}  // namespace

// The console echo is switched by the opposite of the production flag, so a production build logs
// without it.
void Initializer::InstallFileLog() {
  LoggerConfig config = LoggerConfig::Builder()
                            .Prefix(LogPrefix)
                            .RotationDays(LogRotationDays)
                            .MaxArchiveFiles(LogMaxArchiveFiles)
                            .AutoSaveInterval(std::chrono::seconds(1))
                            .SetProductionMode(BuildInfo::isProductionBuild())
                            .EnableConsoleLogs(!BuildInfo::isProductionBuild())
                            .EnableNativeLogs()
                            .Build();
  Logger::Initialize(std::move(config));
  // Registered after Logger::Initialize, so an SDK line coming through the appender finds the log
  // configured.
  Qavix::Core::QLogger::Config::RegisterAppender(LoggerAppender::RegistrationKey, std::make_shared<LoggerAppender>());
}

// "0" stands for no player, whether the source is unset or returns an empty id. The push code
// compares against this exact text, so the fallback must not change on its own.
std::string Initializer::PlayerId() {
  std::string id = PlayerIdSource ? PlayerIdSource() : std::string();
  return id.empty() ? "0" : id;
}

// Decided by exclusion: whatever is neither Android nor a tablet counts.
bool Initializer::IsDeviceIPhone() {
  return !DeviceMeasurements::IsAndroid() && !DeviceMeasurements::IsTablet();
}

// Asks the source anew on each call, so the loading-screen handlers reach the analytics of that
// moment, while _analyticsPackage keeps what Start found.
std::shared_ptr<IStartupAnalytics> Initializer::CurrentAnalytics() {
  return AnalyticsSource ? AnalyticsSource() : nullptr;
}

void Initializer::Awake() {
  Engine::Screen::SetFullScreen(false);
  // Only portrait is handled here; a start in landscape leaves the bar as it is until an
  // OrientationChanged event.
  if (IsPortrait()) { ApplicationChrome::SetStatusBarState(ApplicationChrome::States::Visible); }
  using E = SolitaireMessengerEvents;
  _listeners.Add(E::LoginCompleted, Callback<>(this, &Initializer::OnLoginCompleted));
  _listeners.Add(E::LoadingScreenHidden, Callback<>(this, &Initializer::OnLoadingScreenHidden));
  _listeners.Add(E::LoadingScreenActivated, Callback<>(this, &Initializer::OnLoadingScreenActivated));
  _listeners.Add(E::OrientationChanged, Callback<SolitaireOrientation>(this, &Initializer::OnOrientationChanged));
  Engine::Application::SetTargetFrameRate(60);
  Engine::Input::SetMultiTouchEnabled(false);
  Engine::Localization::Current().SetCurrentLanguage(Engine::Application::SystemLanguage());
  InstallFileLog();
  // Must follow InstallFileLog, since the handler writes to Logger.
  _engineLogForwarder = ForwardEngineLines();
  Logger::Info("Application did start");
  // %g prints at most six significant digits, so 12.3456789 is logged as 12.3457 and the text
  // stays well within 64 characters.
  char since[64];
  std::snprintf(since, sizeof since, "Time since startup: %g", Engine::Time::RealtimeSinceStartupAsDouble());
  Logger::Info(since);
  // Phones of other platforms never turn to landscape by themselves; on Android the camera decides.
  if (IsDeviceIPhone()) {
    SolitaireCamera::AllowedAutoRotation.landscapeLeft = false;
    SolitaireCamera::AllowedAutoRotation.landscapeRight = false;
  }
}

void Initializer::Start() {
  StartCrashReporting();
  StartPushService();
  // Taken once: if it is null here, frame times, pause, resume and shutdown go unreported for this
  // component.
  _analyticsPackage = CurrentAnalytics();
}

void Initializer::StartCrashReporting() {
  // Read before the asynchronous check and copied into the continuation, which therefore needs
  // neither this component nor the id source on its own thread.
  std::string playerId = PlayerId();
  Engine::CrashReporting::CheckAndFixDependenciesAsync().ContinueWith(
      [playerId](const Engine::Tasks::Task<Engine::CrashReportingDependencyStatus>& check) {
        Engine::CrashReportingDependencyStatus status = check.Result();
        if (status != Engine::CrashReportingDependencyStatus::Available) {
          Logger::Info("Could not resolve all CrashReporting dependencies: " +
                       std::string(Engine::CrashReportingDependencyStatusName(status)));
          // CrashReportingApp stays null on this path, and OnLoginCompleted then skips the crash
          // reporter.
          return;
        }
        Engine::CrashReportingApp* app = Engine::CrashReportingApp::DefaultInstance();
        app->SetAnalyticsUserId(playerId);
        app->SetUserId(playerId);
        Logger::SetCrashReportingLog([app](const std::string& line) { app->Log(line); });
        // Stored last: a thread that sees the pointer finds the ids and the log hook already set.
        CrashReportingApp.store(app);
      });
}

// The opened handler and the settings are given between StartInit and EndInit; the observer is
// added once that block is closed.
void Initializer::StartPushService() {
  Engine::PushNotifications& push = Engine::PushNotifications::Instance();
  push.StartInit(Engine::Settings::Get(PushAppIdSetting));
  push.HandleNotificationOpened([](const std::string&) {});
  push.Settings({{"autoPrompt", false}});
  push.EndInit();
  // The SDK outlives the scene; a change after this component is gone is dropped.
  Engine::Handle<Initializer> self(this);
  push.AddSubscriptionObserver([self](const Engine::PushSubscriptionStateChanges& changes) {
    if (self) { self->OnPushSubscriptionChanged(changes); }
  });
  push.SetInFocusDisplaying(Engine::PushInFocusDisplay::Notification);
}

// Push and registration come before the early return, so replies are taken even without analytics
// or on a frame after a wait.
void Initializer::Update() {
  Engine::PushNotifications::Instance().Update();
  _registration.Poll();
  // A frame after an idle wait lasted the wait: it says nothing of how fast frames are drawn.
  if (!_analyticsPackage || Engine::Application::FrameFollowsWait()) { return; }
  // The loading phase is not only the first start: it comes back whenever the loading screen is
  // activated again.
  GamePhase phase = _isLoadingScreenHidden ? GamePhase::InGame : GamePhase::InAppStartLoading;
  // Seconds to milliseconds: a delta of 0.02 is reported as 20.
  float ms = Engine::Time::DeltaTime() * 1000.0f;
  _analyticsPackage->DoTrackFrameTime(phase, static_cast<double>(ms));
}

void Initializer::OnPushSubscriptionChanged(const Engine::PushSubscriptionStateChanges& changes) {
  std::string playerId = PlayerId();
  // The tag is written only for a known player, while the registration below also runs for "0",
  // because it then keeps the push id for the next login.
  if (playerId != "0") {
    Engine::PushNotifications& push = Engine::PushNotifications::Instance();
    push.DeleteTag("qid");
    push.SendTag("qid", playerId);
  }
  // An empty user id gives nothing to register, and passing it on could overwrite a kept id with
  // nothing.
  if (!changes.to.userId.empty()) { TrackQidWithPushSdkId(changes.to.userId); }
}

void Initializer::TrackQidWithPushSdkId(const std::string& pushId) {
  _registration.TrackQidWithPushSdkId(PlayerId(), pushId);
}

void Initializer::OnLoginCompleted() {
  // The player id is read now, not at the time the push id arrived. If it is still "0", the
  // pending id is simply kept again.
  _registration.SendPending(PlayerId());
  // Null until the dependency check has succeeded; the continuation then sets the id it captured
  // in StartCrashReporting.
  if (Engine::CrashReportingApp* app = CrashReportingApp.load()) {
    app->SetAnalyticsUserId(PlayerId());
    app->SetUserId(PlayerId());
  }
}

void Initializer::OnLoadingScreenActivated() {
  // The flag changes even when there is no analytics object, because Update picks the phase from
  // it.
  _isLoadingScreenHidden = false;
  if (std::shared_ptr<IStartupAnalytics> analytics = CurrentAnalytics()) { analytics->OnStopInteractive(); }
}

void Initializer::OnLoadingScreenHidden() {
  _isLoadingScreenHidden = true;
  if (std::shared_ptr<IStartupAnalytics> analytics = CurrentAnalytics()) { analytics->OnStartInteractive(); }
}

// The desktop has no on-screen keyboard, so the bar always follows the orientation.
void Initializer::OnOrientationChanged(SolitaireOrientation orientation) {
  ApplicationChrome::SetStatusBarState(orientation == SolitaireOrientation::Landscape
                                           ? ApplicationChrome::States::Hidden
                                           : ApplicationChrome::States::Visible);
}

void Initializer::OnApplicationPause(bool paused) {
  Logger::Info(std::string("Application pause status: ") + TrueFalse(paused));
  // A paused app may be ended without another frame.
  if (paused) { Logger::Flush(); }
  if (!_analyticsPackage) { return; }
  if (paused) {
    _analyticsPackage->OnAppPaused();
  } else {
    _analyticsPackage->OnAppResumed();
  }
}

void Initializer::OnApplicationFocus(bool focused) {
  Logger::Info(std::string("Application focus status: ") + TrueFalse(focused));
}

void Initializer::OnApplicationQuit() {
  // Reported ahead of the flush, so lines logged during the shutdown report are still written.
  if (_analyticsPackage) { _analyticsPackage->OnAppShutdown(); }
  Logger::Info("Application did quit");
  Logger::Flush();
}

void Initializer::OnDestroy() {
  // The callbacks hold a pointer to this component, so they must be gone before it is.
  _listeners.RemoveAll();
  if (_engineLogForwarder != 0) { Engine::Debug::RemoveHandler(_engineLogForwarder); }
  // 0 means no handler is installed, which makes a second call harmless.
  _engineLogForwarder = 0;
}
