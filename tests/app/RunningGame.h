#pragma once

// A fixture that runs the game in this process as the executable starts it headless: the build's settings,
// a data folder of its own (with the preferences a test writes first), the boot scene, then the game scene
// once the splash has gone. Tests reach its objects directly and drive it through the harness's script
// commands, the same input path a player's taps take.

#include "app/AppScenes.h"
#include "app/ScriptRunner.h"
#include "engine/platform/DataFolders.h"
#include "engine/platform/PlatformWindow.h"
#include "engine/platform/RenderBackend.h"
#include "engine/platform/Settings.h"
#include "engine/resources/AssetsFolder.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"

#include "tests/app/GameFolderTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

class RunningGameTest : public GameFolderTest<::testing::Test> {
 protected:
  void TearDown() override {
    runner.reset();
    if (app) {
      app->QuitNow();
      app.reset();
    }
    Engine::Settings::Clear();
    GameFolderTest::TearDown();
  }

  // Starts the game with `prefs` (the preferences file's JSON, empty for a fresh install) and `settings`
  // ("key=value" overrides, as --set gives them), and runs it until the game scene has started.
  void Launch(const std::string& prefs = {}, const std::vector<std::string>& settings = {}) {
    Engine::DataFolders folders = Engine::DataFolders::UnderRoot(dir);
    std::string error;
    ASSERT_TRUE(folders.Create(error)) << error;
    Engine::DataFolders::SetCurrent(folders);
    if (!prefs.empty()) { std::ofstream(folders.data / "prefs.json") << prefs; }
    ASSERT_TRUE(Engine::Settings::Load((Engine::AssetsFolder::Find() / "settings.json").string(), settings, error))
        << error;
    Engine::ApplicationOptions options;
    options.preferencesFolder = folders.data;
    options.assetsFolder = Engine::AssetsFolder::Find();
    app = std::make_unique<Engine::Application>(options);
    app->SetRenderBackend(Engine::PlatformWindow::CreateHeadlessRenderer());
    AppScenes::Register();
    ASSERT_TRUE(app->Launch(AppScenes::BootScene));
    runner = std::make_unique<ScriptRunner>(*app);
    // The splash's second, the load of the game scene, then its first frames (every Awake and Start).
    for (int i = 0; i < 600 && Engine::GameObject::FindWithTag("MainBoard") == nullptr; ++i) { app->Step(); }
    ASSERT_NE(Engine::GameObject::FindWithTag("MainBoard"), nullptr) << "the game scene did not start";
    app->StepFrames(30);
  }

  // Runs harness script lines; fails the test on a line that cannot be carried out.
  void Play(const std::string& script) { ASSERT_TRUE(runner->Run(script, "test")) << runner->Error(); }

  static std::string Lines(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& l : lines) { all += l + "\n"; }
    return all;
  }

  std::unique_ptr<Engine::Application> app;
  std::unique_ptr<ScriptRunner> runner;
};
