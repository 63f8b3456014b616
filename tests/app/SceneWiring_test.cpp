/*
 * Launches the running game and asks the engine's reference audit which required references in the
 * loaded scenes are unset. The game as built must give an empty list, and a reference cleared by
 * hand must appear with its component, object path and field.
 */
#include "core/aids/HintCoordinator.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/ReferenceAudit.h"

#include "tests/app/RunningGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class SceneWiringTest : public RunningGameTest {
 protected:
  const char* FolderPrefix() const override { return "scene-wiring-test"; }
};

TEST_F(SceneWiringTest, EveryRequiredReferenceOfTheRunningGameIsSet) {
  Launch();
  std::vector<std::string> unset = Engine::ReferenceAudit::CheckLoadedScenes();
  EXPECT_TRUE(unset.empty()) << Lines(unset);
}

TEST_F(SceneWiringTest, AReferenceTheBuilderLeftUnsetIsNamedWithItsComponentAndObject) {
  Launch();
  auto* hint = HintCoordinator::MainCoordinator();
  ASSERT_NE(hint, nullptr);
  hint->_hintIndicator = nullptr;
  std::vector<std::string> unset = Engine::ReferenceAudit::CheckLoadedScenes();
  std::string expected = "Component 'HintCoordinator' on '" + hint->GetGameObject()->Path() +
                         "': required reference '_hintIndicator' is not set";
  // Looks for the line among the results instead of comparing whole lists, so another unset
  // reference could not mask this one.
  EXPECT_NE(std::find(unset.begin(), unset.end(), expected), unset.end()) << Lines(unset);
}

}  // namespace
