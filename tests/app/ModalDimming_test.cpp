// What the game screen shows in its corners (the toolbar's hint and shuffle badges, the floating
// missions button) lies under the dimming of a modal pop-up, as the rest of the screen does: with the
// daily challenge's first-time notice standing, each is drawn darker than once it has gone.

#include "engine/render/Pixel.h"
#include "engine/render/PngFile.h"

#include "tests/app/OffersGameTest.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

namespace {

using nlohmann::json;

class ModalDimmingTest : public OffersGameTest {
 protected:
  const char* FolderPrefix() const override { return "modal-dimming-test"; }

  // The brightest channel of the picture's pixel at the centre of the object's rectangle in the dump.
  static int Brightness(const Engine::Render::Surface& shot, const json& dump, const std::string& path) {
    const json object = Find(dump, path);
    if (object.is_null()) { return -1; }
    const int x = static_cast<int>(object["rect"][0].get<double>() + object["rect"][2].get<double>() / 2);
    const int y = static_cast<int>(object["rect"][1].get<double>() + object["rect"][3].get<double>() / 2);
    if (x < 0 || y < 0 || x >= shot.Width() || y >= shot.Height()) { return -1; }
    const std::uint32_t p = shot.Pixel(x, y);
    namespace Px = Engine::Render::Pixel;
    return static_cast<int>(std::max({Px::R(p), Px::G(p), Px::B(p)}));
  }
};

TEST_F(ModalDimmingTest, TheBadgesAndTheMissionsButtonLieUnderTheFirstTimeNoticesDimming) {
  experiments = Loopback::GameExperiments::Missions();
  Serve();
  json prefs = SeasonedPlayer();
  prefs["int"]["AcceptedTosPP"] = 1;
  prefs["int"].erase("DailyChallengeDidShowFirstTimePopup");
  WritePrefs(prefs);
  const std::string notice = "DailyChallengeCanvas/SafeArea/EventTint/EventPopUp/Frame/LaterButton";
  ASSERT_EQ(Run(Settle + "until active " + notice + " 30\nwait 1\nscreenshot " + (dir / "dimmed.png").string() + "\n" +
                DumpTo("dimmed.json") + "tap " + notice + "\nwait 2\nscreenshot " + (dir / "clear.png").string() +
                "\n" + DumpTo("clear.json") + Quit),
            0)
      << Read(dir / "err.txt");
  const auto dimmed = Engine::Render::PngFile::Load((dir / "dimmed.png").string());
  const auto clear = Engine::Render::PngFile::Load((dir / "clear.png").string());
  ASSERT_TRUE(dimmed && clear);
  for (const char* path :
       {"ScreenCanvas/Toolbar/Buttons/Hint/Icon/Badge", "ScreenCanvas/Toolbar/Buttons/Shuffle/Icon/Badge",
        "DailyMissionButtonCanvas/SafeArea/MissionsButton/Face/Icon"}) {
    SCOPED_TRACE(path);
    const int lit = Brightness(*clear, Dump("clear.json"), path);
    const int under = Brightness(*dimmed, Dump("dimmed.json"), path);
    ASSERT_GT(lit, 60) << "drawn once the notice has gone";
    EXPECT_LT(under, lit * 3 / 4) << "darkened by the notice's dimming";
  }
}

}  // namespace
