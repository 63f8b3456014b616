#include "app/soak/Soak.h"

#include "tests/app/GameFolderTest.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

namespace {

// Runs the soak found: the steps of a failing run cut down to what still fails, on the saved game it began
// from. Each stays here, disabled until its fault is mended, then passes for good.
class SoakFindingsTest : public GameFolderTest<::testing::Test> {
 protected:
  const char* FolderPrefix() const override { return "soak-findings"; }

  std::vector<std::string> Run(const nlohmann::json& prefs, const std::vector<std::string>& steps) {
    std::ofstream(dir / "prefs.json") << prefs.dump();
    Soak::Options options;
    options.seed = 202;
    options.folder = dir / "run";
    options.preferences = dir / "prefs.json";
    options.replay = steps;
    options.print = [](const std::string&) {};
    return Soak(options).Run().failures;
  }
};

// A second shuffle of a restored game, with animations off, lands the two halves of one of its card
// exchanges on different frames: for most of a second a card lies in two columns and another in none, and
// a pause or a quit then would save a board that does not restore.
TEST_F(SoakFindingsTest, DISABLED_EveryFrameOfASecondShuffleHoldsEachCardOnce) {
  const nlohmann::json prefs = {
      {"int",
       {{"AcceptedTosPP", 1},
        {"CustomizationFirstTimePopUpShowed", 1},
        {"DailyChallengeDidShowFirstTimePopup", 1},
        {"DailyMissionFirstTimePopUpShowed", 1},
        {"SeedNumber", 344872},
        {"ShuffleRemainingAmount", 7},
        {"BackupSeedNumber", -1}}},
      {"float", nlohmann::json::object()},
      {"string",
       {{"ShadowBoardString",
         R"({"stock":[37,45,43,44,30,31,23,9,7,34,1,26,52,18,5,15,8,4,3,50,49,10,21,41],"talon":[],"foundations":[{"foundation":[]},{"foundation":[]},{"foundation":[]},{"foundation":[]}],"tableaus":[{"closeCards":[],"openCards":[24]},{"closeCards":[29],"openCards":[14]},{"closeCards":[42,36],"openCards":[13]},{"closeCards":[6,19,38],"openCards":[48]},{"closeCards":[40,22,32,33],"openCards":[25]},{"closeCards":[28,51,12,47,11],"openCards":[2]},{"closeCards":[35,46,27,39,17,16],"openCards":[20]}]})"},
        {"GameActionsString", R"({"gameActions":[]})"},
        {"Settings", "0011001"}}}};
  // At 540 x 960: the shuffle button at (416, 882) and (394, 915), the stock at (503, 68).
  const std::vector<std::string> steps = {"key D",
                                          "tap @416,882",
                                          "drag @485,66 @193,941 0.64",
                                          "wait 1.92",
                                          "frames 12",
                                          "tap @503,68",
                                          "drag @491,825 @141,699 0.44",
                                          "tap @394,915",
                                          "drag @521,899 @205,937 0.56",
                                          "frames 6",
                                          "drag @944,219 @835,841 0.10",
                                          "frames 67"};
  std::string all;
  for (const std::string& f : Run(prefs, steps)) { all += f + "\n"; }
  EXPECT_EQ(all, "");
}

}  // namespace
