#include "core/aids/HintCoordinator.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/ReferenceAudit.h"

#include "tests/app/RunningGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

class SceneWiringTest : public RunningGameTest {
 protected:
  const char* FolderPrefix() const override { return "scene-wiring-test"; }
};

// What the running game does not wire yet, each to be wired (and its line removed) as its screen is finished.
// A line here that is wired already fails the test, so the list only shrinks.
const std::set<std::string> NotWiredYet = {
    "Component 'DailyChallengeButton' on 'ScreenCanvas/Toolbar/Buttons/Daily': required reference "
    "'_buttonPlainBackgroundImage' is not set",
    "Component 'ToolbarHelper' on 'ScreenCanvas': required reference '_canvasShrinker' is not set",
    "Component 'EndGamePanel' on 'EndGameCanvas/Portrait': required reference '_layoutGroup' is not set",
    "Component 'EndGamePanel' on 'EndGameCanvas/Portrait': required reference '_topRectTransform' is not set",
    "Component 'EndGameStat' on 'EndGameCanvas/Portrait/SafeArea/Content/Stats/Time': required reference "
    "'_contentTextLayoutElement' is not set",
    "Component 'EndGameStat' on 'EndGameCanvas/Portrait/SafeArea/Content/Stats/Score': required reference "
    "'_contentTextLayoutElement' is not set",
    "Component 'EndGameStat' on 'EndGameCanvas/Portrait/SafeArea/Content/Stats/Moves': required reference "
    "'_contentTextLayoutElement' is not set",
    "Component 'EndGamePanel' on 'EndGameCanvas/Landscape': required reference '_layoutGroup' is not set",
    "Component 'EndGamePanel' on 'EndGameCanvas/Landscape': required reference '_topRectTransform' is not set",
    "Component 'EndGameStat' on 'EndGameCanvas/Landscape/SafeArea/Content/Stats/Time': required reference "
    "'_contentTextLayoutElement' is not set",
    "Component 'EndGameStat' on 'EndGameCanvas/Landscape/SafeArea/Content/Stats/Score': required reference "
    "'_contentTextLayoutElement' is not set",
    "Component 'EndGameStat' on 'EndGameCanvas/Landscape/SafeArea/Content/Stats/Moves': required reference "
    "'_contentTextLayoutElement' is not set",
    "Component 'ExclusiveOfferSettingsPanel' on "
    "'SettingsCanvas/Content/Container/OfferPanel/WallHolder/ExclusiveOfferSettingsPanel': required reference "
    "'safeAreaParent' is not set",
    "Component 'ExclusiveOfferSettingsPanel' on "
    "'SettingsCanvas/Content/Container/OfferPanel/WallHolder/ExclusiveOfferSettingsPanel': required reference "
    "'topPaddingParent' is not set",
    "Component 'ExclusiveOfferSettingsCellView' on "
    "'SettingsCanvas/Content/Container/OfferPanel/WallHolder/ExclusiveOfferSettingsPanel/OfferCard': required "
    "reference 'panel' is not set",
    "Component 'DailyChallengeCanvas' on 'DailyChallengeCanvas': required reference 'trophyRoomSafeAreaRectTransform' "
    "is not set",
    "Component 'ConnectorImageHelper' on "
    "'DailyChallengeCanvas/SafeArea/DailyTint/DailyPanel/Frame/Calendar/MonthBlock/Month/Grid/RewardedAdPopUp': "
    "required reference 'connectorImages' is not set",
    "Component 'ConnectorImageHelper' on "
    "'DailyChallengeCanvas/SafeArea/DailyTint/DailyPanel/Frame/Calendar/MonthBlock/Month/Grid/WarningPopUp': required "
    "reference 'connectorImages' is not set",
    "Component 'DailyMissionPanel' on 'DailyChallengeCanvas/SafeArea/DailyTint/DailyPanel/Frame/Missions': required "
    "reference '_root' is not set",
    "Component 'CustomizationTutorial' on 'Board': required reference '_customizationSwipeDetector' is not set",
    "Component 'MissionsTutorial' on 'Board': required reference '_segmentedView' is not set",
    "Component 'MissionsTutorial' on 'Board': required reference '_segmentedRightButton' is not set",
    "Component 'MissionsTutorial' on 'Board': required reference '_missionsScroller' is not set",
    "Component 'MissionsTutorial' on 'Board': required reference '_timer' is not set",
    "Component 'MissionsTutorial' on 'Board': required reference '_missionsBackButtonHandler' is not set",
    "Component 'WinOfferProgressItem' on 'WinOfferCanvas/WinOfferProgress/DeckProgressItem': required reference "
    "'mainSlider' is not set",
    "Component 'WinOfferProgressItem' on 'WinOfferCanvas/WinOfferProgress/DeckProgressItem': required reference "
    "'subSlider' is not set",
    "Component 'WinOfferProgressItem' on 'WinOfferCanvas/WinOfferProgress/BackgroundProgressItem': required reference "
    "'mainSlider' is not set",
    "Component 'WinOfferProgressItem' on 'WinOfferCanvas/WinOfferProgress/BackgroundProgressItem': required reference "
    "'subSlider' is not set",
};

TEST_F(SceneWiringTest, EveryRequiredReferenceOfTheRunningGameIsSet) {
  Launch();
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
  Launch();
  auto* hint = HintCoordinator::MainCoordinator();
  ASSERT_NE(hint, nullptr);
  hint->_hintIndicator = nullptr;
  std::vector<std::string> unset = Engine::ReferenceAudit::CheckLoadedScenes();
  std::string expected = "Component 'HintCoordinator' on '" + hint->GetGameObject()->Path() +
                         "': required reference '_hintIndicator' is not set";
  EXPECT_NE(std::find(unset.begin(), unset.end(), expected), unset.end()) << Lines(unset);
}

}  // namespace
