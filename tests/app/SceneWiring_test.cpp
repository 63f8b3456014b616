#include "app/AppScenes.h"
#include "core/aids/HintCoordinator.h"
#include "engine/platform/DataFolders.h"
#include "engine/platform/PlatformWindow.h"
#include "engine/platform/RenderBackend.h"
#include "engine/platform/Settings.h"
#include "engine/resources/AssetsFolder.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/ReferenceAudit.h"

#include "tests/app/GameFolderTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// The game as the executable starts it headless: its settings, a data folder of its own, the boot scene,
// then the game scene once the splash has gone.
class SceneWiringTest : public GameFolderTest<::testing::Test> {
 protected:
  const char* FolderPrefix() const override { return "scene-wiring-test"; }

  void SetUp() override {
    GameFolderTest::SetUp();
    if (HasFatalFailure()) return;
    Engine::DataFolders folders = Engine::DataFolders::UnderRoot(dir);
    std::string error;
    ASSERT_TRUE(folders.Create(error)) << error;
    Engine::DataFolders::SetCurrent(folders);
    ASSERT_TRUE(Engine::Settings::Load((Engine::AssetsFolder::Find() / "settings.json").string(), {}, error)) << error;
    Engine::ApplicationOptions options;
    options.preferencesFolder = folders.data;
    options.assetsFolder = Engine::AssetsFolder::Find();
    app = std::make_unique<Engine::Application>(options);
    app->SetRenderBackend(Engine::PlatformWindow::CreateHeadlessRenderer());
    AppScenes::Register();
    ASSERT_TRUE(app->Launch(AppScenes::BootScene));
    // The splash's second, the load of the game scene, then its first frames (every Awake and Start).
    for (int i = 0; i < 600 && Engine::GameObject::FindWithTag("MainBoard") == nullptr; ++i) { app->Step(); }
    ASSERT_NE(Engine::GameObject::FindWithTag("MainBoard"), nullptr) << "the game scene did not start";
    app->StepFrames(30);
  }
  void TearDown() override {
    if (app) {
      app->QuitNow();
      app.reset();
    }
    Engine::Settings::Clear();
    GameFolderTest::TearDown();
  }

  static std::string Lines(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& l : lines) { all += l + "\n"; }
    return all;
  }

  std::unique_ptr<Engine::Application> app;
};

// What the running game does not wire yet, each to be wired (and its line removed) as its screen is finished.
// A line here that is wired already fails the test, so the list only shrinks.
const std::set<std::string> NotWiredYet = {
    "Component 'ToolbarActionPopup' on 'ScreenCanvas/ActionPopup/Bubble': required reference '_rewardedAdButton' is "
    "not set",
};

TEST_F(SceneWiringTest, EveryRequiredReferenceOfTheRunningGameIsSet) {
  std::vector<std::string> unset = Engine::ReferenceAudit::CheckLoadedScenes();
  std::vector<std::string> unexpected;
  for (const std::string& line : unset) {
    if (!NotWiredYet.count(line)) { unexpected.push_back(line); }
  }
  EXPECT_TRUE(unexpected.empty()) << Lines(unexpected);
  std::vector<std::string> wired;
  for (const std::string& line : NotWiredYet) {
    if (std::find(unset.begin(), unset.end(), line) == unset.end()) { wired.push_back(line); }
  }
  EXPECT_TRUE(wired.empty()) << "wired now, remove from NotWiredYet:\n" << Lines(wired);
}

TEST_F(SceneWiringTest, AReferenceTheBuilderLeftUnsetIsNamedWithItsComponentAndObject) {
  auto* hint = HintCoordinator::MainCoordinator();
  ASSERT_NE(hint, nullptr);
  hint->_hintIndicator = nullptr;
  std::vector<std::string> unset = Engine::ReferenceAudit::CheckLoadedScenes();
  std::string expected = "Component 'HintCoordinator' on '" + hint->GetGameObject()->Path() +
                         "': required reference '_hintIndicator' is not set";
  EXPECT_NE(std::find(unset.begin(), unset.end(), expected), unset.end()) << Lines(unset);
}

}  // namespace
