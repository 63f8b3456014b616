#include "app/Harness.h"

#include "app/AppScenes.h"
#include "app/CommandLine.h"
#include "app/ScriptRunner.h"
#include "core/art/ArtLibrary.h"
#include "engine/platform/DataFolders.h"
#include "engine/platform/Debug.h"
#include "engine/platform/PlatformWindow.h"
#include "engine/platform/RenderBackend.h"
#include "engine/platform/ScreenState.h"
#include "engine/platform/Settings.h"
#include "engine/platform/UrlOpener.h"
#include "engine/runtime/Application.h"
#include "engine/window/WindowLayer.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

int RunWindowLoop(Engine::Application& app, Engine::IPlatformWindow& window) {
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  auto next = last;
  while (!app.HasQuit()) {
    window.PumpEvents(app);
    auto now = Clock::now();
    float dt = std::chrono::duration<float>(now - last).count();
    last = now;
    app.Step(dt);
    int fps = Engine::Application::TargetFrameRate();
    auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / (fps > 0 ? fps : 60)));
    // Frames keep to a fixed beat (sleep overshoot does not add up); one that ran late starts a new beat.
    next += frame;
    auto after = Clock::now();
    if (!window.Showing() || next < after) {
      next = after;
    } else {
      std::this_thread::sleep_until(next);
    }
  }
  window.Close();
  return 0;
}

}  // namespace

int Harness::Main(int argc, char** argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) { args.emplace_back(argv[i]); }
  return Run(args);
}

int Harness::Run(const std::vector<std::string>& args) {
  CommandLine cl;
  std::string error;
  if (!CommandLine::Parse(args, cl, error)) {
    std::fprintf(stderr, "ruzaruvi: %s\n%s", error.c_str(), CommandLine::Usage().c_str());
    return 2;
  }
  if (cl.help) {
    std::fputs(CommandLine::Usage().c_str(), stdout);
    return 0;
  }
  if (cl.version) {
    std::printf("ruzaruvi %s\n", Engine::Application::Version().c_str());
    return 0;
  }

  std::string scriptText;
  if (cl.script) {
    std::ifstream in(*cl.script, std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "ruzaruvi: cannot read the script \"%s\"\n", cl.script->c_str());
      return 2;
    }
    std::ostringstream s;
    s << in.rdbuf();
    scriptText = s.str();
  }

  Engine::DataFolders folders =
      cl.dataDir ? Engine::DataFolders::UnderRoot(*cl.dataDir) : Engine::DataFolders::FromEnvironment();
  if (!folders.Create(error)) {
    std::fprintf(stderr, "ruzaruvi: %s\n", error.c_str());
    return 1;
  }
  Engine::DataFolders::SetCurrent(folders);

  std::string settingsPath = std::string(RUZARUVI_SOURCE_ASSETS_DIR) + "/settings.json";
  if (!Engine::Settings::Load(settingsPath, cl.settings, error)) {
    std::fprintf(stderr, "ruzaruvi: %s\n", error.c_str());
    return 1;
  }

  Engine::Window::WindowLayer::Register();
  std::unique_ptr<Engine::IPlatformWindow> window;
  if (!cl.headless) {
    window = Engine::PlatformWindow::Create();
    if (!window) {
      std::fprintf(stderr, "ruzaruvi: this build has no window layer yet; run with --headless\n");
      return 1;
    }
    Engine::WindowSpec spec;
    spec.width = cl.screenWidth;
    spec.height = cl.screenHeight;
    spec.icon = ArtLibrary::Instance().WindowIcon();
    if (!window->Open(spec, error)) {
      std::fprintf(stderr, "ruzaruvi: %s\n", error.c_str());
      return 1;
    }
    Engine::Vector2Int size = window->DrawableSize();
    if (size.x > 0 && size.y > 0) {
      cl.screenWidth = size.x;
      cl.screenHeight = size.y;
    }
    if (window->Dpi() > 0.0f) { cl.dpi = window->Dpi(); }
  }
  Engine::UrlOpener::SetRecording(cl.headless);

  Engine::ApplicationOptions options;
  options.headless = cl.headless;
  options.screenWidth = cl.screenWidth;
  options.screenHeight = cl.screenHeight;
  options.dpi = cl.dpi;
  options.preferencesFolder = folders.data;
  Engine::Application app(options);
  // The window detaches its presenter when it closes, so it closes while the app still holds that presenter.
  struct WindowCloser {
    Engine::IPlatformWindow* window;
    ~WindowCloser() {
      if (window != nullptr) { window->Close(); }
    }
  } closer{window.get()};
  app.SetRenderBackend(window ? window->CreateRenderBackend() : Engine::PlatformWindow::CreateHeadlessRenderer());
  AppScenes::Register();
  if (!app.Launch(AppScenes::BootScene)) {
    std::fprintf(stderr, "ruzaruvi: the boot scene is missing\n");
    return 1;
  }

  if (cl.script) {
    ScriptRunner runner(app, [&] {
      if (window) { window->PumpEvents(app); }
    });
    if (!runner.Run(scriptText, *cl.script)) {
      std::fprintf(stderr, "ruzaruvi: %s\n", runner.Error().c_str());
      app.QuitNow();
      return 2;
    }
    app.QuitNow();
    return 0;
  }
  if (window) { return RunWindowLoop(app, *window); }
  while (!app.HasQuit()) { app.Step(ScriptRunner::FrameSeconds); }
  return 0;
}
