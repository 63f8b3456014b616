// The exclusive-offer tutorial's explanation box in the running game: in tall, wide and small windows, and
// in a window turned while the box is shown, it stands clear of the offer panel it asks the player to swipe,
// inside the window.

#include "tests/app/OffersGameTest.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

namespace {

using nlohmann::json;

class OfferTutorialInfoBoxTest : public OffersGameTest {
 protected:
  const char* FolderPrefix() const override { return "offer-tutorial-info-test"; }
};

TEST_F(OfferTutorialInfoBoxTest, TheSwipeStepsBoxStandsClearOfTheOffersInsideEveryWindow) {
  struct Case {
    const char* screen;
    const char* turnedTo;  // the window the player turns to while the box is shown, or ""
    double width, height;
  };
  const Case cases[] = {{"540x960", "", 540, 960},        {"960x540", "", 960, 540},
                        {"360x480", "", 360, 480},        {"540x960", "960 540", 960, 540},
                        {"540x960", "360 480", 360, 480}, {"960x540", "540 960", 540, 960}};
  Serve();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.screen) + " " + c.turnedTo);
    std::filesystem::remove_all(dir / "data");
    std::filesystem::create_directories(dir / "data");
    const std::string turn = *c.turnedTo != '\0' ? "resize " + std::string(c.turnedTo) + "\nwait 0.5\n" : "";
    ASSERT_EQ(
        Run(Settle + "wait 6\ntap " + SettingsButton(c.screen) + "\nwait 1.2\n" + turn + DumpTo("swipe.json") + Quit,
            c.screen),
        0)
        << Read(dir / "err.txt");
    const json dump = Dump("swipe.json");
    const json box = Find(dump, "TutorialCanvas/InfoPanel");
    const json panel = Find(dump, "SettingsCanvas/Content/Container/OfferPanel");
    ASSERT_FALSE(box.is_null()) << "the swipe step shows its box";
    ASSERT_FALSE(panel.is_null());
    const double boxTop = box["rect"][1].get<double>();
    const double boxBottom = boxTop + box["rect"][3].get<double>();
    const double panelTop = panel["rect"][1].get<double>();
    const double panelBottom = panelTop + panel["rect"][3].get<double>();
    EXPECT_TRUE(boxBottom <= panelTop + 0.5 || boxTop >= panelBottom - 0.5)
        << "box " << box["rect"] << ", panel " << panel["rect"];
    EXPECT_GE(boxTop, -0.5);
    EXPECT_LE(boxBottom, c.height + 0.5);
    EXPECT_GE(box["rect"][0].get<double>(), -0.5);
    EXPECT_LE(box["rect"][0].get<double>() + box["rect"][2].get<double>(), c.width + 0.5);
  }
}

}  // namespace
