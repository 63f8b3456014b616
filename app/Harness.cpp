#include "app/Harness.h"

#include "app/AppScenes.h"
#include "app/CommandLine.h"
#include "app/ScriptRunner.h"
#include "core/art/ArtLibrary.h"
#include "core/log/Logger.h"
#include "engine/net/HttpService.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/DataFolders.h"
#include "engine/platform/LegacyPreferences.h"
#include "engine/platform/PlatformWindow.h"
#include "engine/platform/RenderBackend.h"
#include "engine/platform/Settings.h"
#include "engine/platform/SharedPreferencesFolder.h"
#include "engine/platform/UrlOpener.h"
#include "engine/resources/AssetsFolder.h"
#include "engine/runtime/Application.h"
#include "engine/window/WindowLayer.h"
#include "shell/boot/Initializer.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

namespace {

// One start of the executable, as the steps it goes through. Each step either lets the start go on
// (nullopt) or ends it with the exit status it returns; the last step runs the game.
class Start {
 public:
  explicit Start(std::vector<std::string> args) : _args(std::move(args)) {}
  // The window detaches its presenter when it closes, so it closes while the app still holds that presenter.
  ~Start() {
    if (_window) { _window->Close(); }
  }
  Start(const Start&) = delete;
  Start& operator=(const Start&) = delete;

  int Run() {
    using Step = std::optional<int> (Start::*)();
    static constexpr Step steps[] = {
        &Start::ParseCommandLine, &Start::AnswerInformation, &Start::ReadScript,
        &Start::OpenDataFolder,   &Start::LoadSettings,      &Start::OpenFileLog,
        &Start::OpenWindow,       &Start::LaunchApp,         &Start::Play,
    };
    int status = 0;
    for (Step step : steps) {
      if (auto end = (this->*step)()) {
        status = *end;
        break;
      }
    }
    // A quit before the game screen saves its log (during the splash, say) must not lose what was logged.
    Logger::Flush();
    return status;
  }

 private:
  std::optional<int> ParseCommandLine() {
    std::string error;
    if (!CommandLine::Parse(_args, _cl, error)) {
      std::fprintf(stderr, "ruzaruvi: %s\n%s", error.c_str(), CommandLine::Usage().c_str());
      return 2;
    }
    return std::nullopt;
  }

  std::optional<int> AnswerInformation() {
    if (_cl.help) {
      std::fputs(CommandLine::Usage().c_str(), stdout);
      return 0;
    }
    if (_cl.version) {
      std::printf("ruzaruvi %s\n", Engine::Application::Version().c_str());
      return 0;
    }
    return std::nullopt;
  }

  // Read before anything is created, so a bad script changes nothing on disk.
  std::optional<int> ReadScript() {
    if (!_cl.script) { return std::nullopt; }
    const std::string& path = *_cl.script;
    std::error_code ec;
    // A folder opens as a stream that reads nothing, which would run as an empty script.
    if (std::filesystem::is_directory(path, ec)) {
      std::fprintf(stderr, "ruzaruvi: the script \"%s\" is a folder, not a file\n", path.c_str());
      return 2;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "ruzaruvi: cannot read the script \"%s\"\n", path.c_str());
      return 2;
    }
    std::ostringstream s;
    s << in.rdbuf();
    _scriptText = s.str();
    return std::nullopt;
  }

  std::optional<int> OpenDataFolder() {
    _folders = _cl.dataDir ? Engine::DataFolders::UnderRoot(*_cl.dataDir) : Engine::DataFolders::FromEnvironment();
    std::string error;
    if (!_folders.Create(error)) {
      std::fprintf(stderr, "ruzaruvi: %s\n", error.c_str());
      return 1;
    }
    Engine::DataFolders::SetCurrent(_folders);
    // The platform reports Android, so the one-time import reads the old app's shared-preferences files,
    // whose stand-in lives in the data folder.
    Engine::LegacyPreferences::InstallAndroidBridge(
        std::make_shared<Engine::SharedPreferencesFolder>(_folders.data / "shared_prefs"));
    if (!_dataFolderLock.Acquire(_folders.data, error)) {
      std::fprintf(stderr, "ruzaruvi: %s\n", error.c_str());
      return 1;
    }
    return std::nullopt;
  }

  std::optional<int> LoadSettings() {
    std::string error;
    if (!Engine::Settings::Load((Engine::AssetsFolder::Find() / "settings.json").string(), _cl.settings, error)) {
      std::fprintf(stderr, "ruzaruvi: %s\n", error.c_str());
      return 1;
    }
    // The largest HTTP response body kept in memory; the engine's default (16 MiB) unless set.
    if (const int maxBody = Engine::Settings::GetInt("net.maxResponseBodyBytes"); maxBody > 0) {
      Engine::Net::HttpService::Shared().SetMaxResponseBodyBytes(static_cast<std::uint64_t>(maxBody));
    }
    return std::nullopt;
  }

  // Before the app, so what the preferences and the stores say about damaged values while the scene is built
  // reaches the file log too; the boot scene's own install then finds it running.
  std::optional<int> OpenFileLog() {
    Initializer::InstallFileLog();
    return std::nullopt;
  }

  // With a window, the screen is the window's drawable at the system's density.
  std::optional<int> OpenWindow() {
    Engine::Window::WindowLayer::Register();
    Engine::UrlOpener::SetRecording(_cl.headless);
    if (_cl.headless) { return std::nullopt; }
    _window = Engine::PlatformWindow::Create();
    Engine::WindowSpec spec;
    spec.width = _cl.screenWidth;
    spec.height = _cl.screenHeight;
    spec.minWidth = Harness::MinimumWindowWidth;
    spec.minHeight = Harness::MinimumWindowHeight;
    spec.icons = ArtLibrary::Instance().WindowIcons();
    std::string error;
    if (!_window->Open(spec, error)) {
      std::fprintf(stderr, "ruzaruvi: %s\n", error.c_str());
      return 1;
    }
    Engine::Vector2Int size = _window->DrawableSize();
    if (size.x > 0 && size.y > 0) {
      _cl.screenWidth = size.x;
      _cl.screenHeight = size.y;
    }
    if (_window->Dpi() > 0.0f) { _cl.dpi = _window->Dpi(); }
    return std::nullopt;
  }

  std::optional<int> LaunchApp() {
    Engine::ApplicationOptions options;
    options.headless = _cl.headless;
    options.screenWidth = _cl.screenWidth;
    options.screenHeight = _cl.screenHeight;
    options.dpi = _cl.dpi;
    options.preferencesFolder = _folders.data;
    options.assetsFolder = Engine::AssetsFolder::Find();
    _app = std::make_unique<Engine::Application>(options);
    _app->SetRenderBackend(_window ? _window->CreateRenderBackend() : Engine::PlatformWindow::CreateHeadlessRenderer());
    AppScenes::Register();
    if (!_app->Launch(AppScenes::BootScene)) {
      std::fprintf(stderr, "ruzaruvi: the boot scene is missing\n");
      return 1;
    }
    return std::nullopt;
  }

  std::optional<int> Play() {
    if (_cl.script) { return RunScript(); }
    if (_window) { return RunWindowLoop(); }
    while (!_app->HasQuit()) { _app->Step(ScriptRunner::FrameSeconds); }
    return 0;
  }

  int RunScript() {
    ScriptRunner runner(*_app, [this] {
      if (_window) { _window->PumpEvents(*_app); }
    });
    bool done = runner.Run(_scriptText, *_cl.script);
    if (!done) {
      std::fprintf(stderr, "ruzaruvi: %s\n", runner.Error().c_str());
    } else if (!runner.QuitLine().empty()) {
      std::fprintf(stderr, "ruzaruvi: the game quit after %s\n", runner.QuitLine().c_str());
    }
    _app->QuitNow();
    return done ? 0 : 2;
  }

  // Real time, paced to the target frame rate. While nothing is due the loop waits for input, posted
  // work or the next deadline instead of running frames nobody would see change. Whatever the game waits
  // for declares its deadline (Application::WakeIn, a routine's wait, a repeating call) or wakes the
  // loop when it arrives (Application::WakeLoop), so an idle window wakes only when something is due;
  // MaxIdleWait only keeps the wait within what the platform's wait takes.
  static constexpr double MaxIdleWait = 24.0 * 3600.0;

  int RunWindowLoop() {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    auto next = last;
    bool waited = false;
    while (!_app->HasQuit()) {
      Engine::Application::TakeWake();
      _window->PumpEvents(*_app);
      auto now = Clock::now();
      float dt = std::chrono::duration<float>(now - last).count();
      last = now;
      _app->Step(dt, waited);
      const bool afterWait = waited;
      waited = false;
      int fps = Engine::Application::TargetFrameRate();
      auto frame =
          std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / (fps > 0 ? fps : 60)));
      // Until the window shows, start-up frames run without sleeping.
      if (!_window->Showing()) {
        next = Clock::now();
        continue;
      }
      const double idle = _app->IdleSeconds(MaxIdleWait);
      if (idle > std::chrono::duration<double>(frame).count()) {
        _window->WaitForEvents(idle);
        waited = true;
        next = Clock::now();
        continue;
      }
      // The frame after a wait that changed the picture (a clock's second) is run at once: it mostly finds
      // nothing more to do, and a sleep to the next beat first would only be one more wake-up. Frames that
      // go on from there keep to the beat.
      if (afterWait) {
        next = Clock::now();
        continue;
      }
      // Frames keep to a fixed beat (sleep overshoot does not add up); one that ran late starts a new beat.
      next += frame;
      auto after = Clock::now();
      if (next < after) {
        next = after;
      } else {
        std::this_thread::sleep_until(next);
      }
    }
    _window->Close();
    return 0;
  }

  std::vector<std::string> _args;
  CommandLine _cl;
  std::string _scriptText;
  Engine::DataFolders _folders;
  // Held until the app is gone: a second game on this folder would overwrite this one's saves.
  Engine::DataFolderLock _dataFolderLock;
  std::unique_ptr<Engine::IPlatformWindow> _window;
  std::unique_ptr<Engine::Application> _app;
};

}  // namespace

int Harness::Main(int argc, char** argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) { args.emplace_back(argv[i]); }
  return Run(args);
}

int Harness::Run(const std::vector<std::string>& args) {
  return Start(args).Run();
}
