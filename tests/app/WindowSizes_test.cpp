#include "app/Harness.h"

#include "tests/app/GameFolderTest.h"
#include "tests/app/SavedGames.h"

#include "core/board/Tableau.h"
#include "core/cards/RawIndicesTestSupport.h"
#include "engine/render/Pixel.h"
#include "engine/render/PngFile.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Engine::Render::Surface;
using nlohmann::json;

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  float Right() const { return x + w; }
  float Bottom() const { return y + h; }
};

struct WindowCase {
  int width;
  int height;
  bool smallCards = false;
  // When set, the game starts in a 320 × 480 window, which is then resized to the case's size.
  bool resized = false;
  // The longest column fits this window at the spacing that keeps every rank readable.
  bool readable = false;
};

std::string Name(const WindowCase& c) {
  return std::to_string(c.width) + "x" + std::to_string(c.height) + (c.smallCards ? "_small" : "") +
         (c.resized ? "_resized" : "");
}

// Plays the real executable at one window size and reads back what it drew: the scene dump for
// where the cards are, the offscreen screenshot for where their ink is.
class WindowSizesTest : public GameFolderTest<::testing::TestWithParam<WindowCase>> {
 protected:
  const char* FolderPrefix() const override { return "window-sizes"; }
  void SetUp() override {
    GameFolderTest::SetUp();
    if (this->HasFatalFailure()) return;
    fs::create_directories(dir / "data");
    const WindowCase& c = GetParam();
    json prefs = {{"int", {{"SeedNumber", 77}, {"BackupSeedNumber", -1}}},
                  {"float", json::object()},
                  {"string",
                   {{"ShadowBoardString", LongColumnGame().dump()},
                    {"GameActionsString", R"({"gameActions":[]})"},
                    {"Settings", c.smallCards ? "1000010" : "1000000"}}}};
    std::ofstream(dir / "data" / "prefs.json") << prefs.dump();
    std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
    // The splash stays up for its first second; the checks read the game screen after it.
    std::string script = "wait 1.25\n";
    if (c.resized) { script += "resize " + std::to_string(c.width) + " " + std::to_string(c.height) + "\nframes 3\n"; }
    script += "dump " + (dir / "scene.json").string() + "\nscreenshot " + (dir / "frame.png").string() + "\nquit\n";
    std::ofstream(dir / "script.txt") << script;
    std::string cmd = std::string(RUZARUVI_BINARY_DIR) + "/ruzaruvi --headless --screen " +
                      (c.resized ? std::string("320x480") : size) + " --data-dir " + (dir / "data").string() +
                      " --script " + (dir / "script.txt").string() + " >" + (dir / "out.txt").string() + " 2>" +
                      (dir / "err.txt").string();
    int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Read(dir / "err.txt");
    json doc = json::parse(Read(dir / "scene.json"));
    for (const auto& o : doc["objects"]) {
      if (o.contains("rect") && o["active"].get<bool>()) {
        const auto& r = o["rect"];
        rects[o["path"].get<std::string>()] = Rect{r[0], r[1], r[2], r[3]};
      }
    }
    std::string error;
    std::optional<Surface> png = Engine::Render::PngFile::Load((dir / "frame.png").string(), &error);
    ASSERT_TRUE(png) << error;
    frame = std::move(*png);
    ASSERT_EQ(frame.Width(), c.width);
    ASSERT_EQ(frame.Height(), c.height);
  }

  // The whole card (its full background), by the card object's path.
  Rect CardRect(const std::string& cardPath) {
    auto it = rects.find(cardPath + "/Background");
    EXPECT_NE(it, rects.end()) << cardPath;
    return it == rects.end() ? Rect{} : it->second;
  }
  std::string RunPath(int lastRaw) const {
    std::string path = "Board/Tableaus/Tableau6";
    for (int rank = 13; rank >= 1; --rank) {
      int raw = rank % 2 ? Heart(rank) : Spade(rank);
      path += "/" + std::to_string(raw);
      if (raw == lastRaw) { break; }
    }
    return path;
  }

  // Rank and suit glyphs are drawn pure black or pure red; felt, card backs and card white are neither.
  static bool Ink(uint32_t p) {
    uint32_t r = Engine::Render::Pixel::R(p), g = Engine::Render::Pixel::G(p), b = Engine::Render::Pixel::B(p);
    return std::max({r, g, b}) < 60 || (r > 150 && g < 90 && b < 90);
  }
  // Inked pixels in the part of a card's rectangle given in fractions of its width and height
  // (which may reach outside the card), clipped to the frame.
  int InkIn(const Rect& card, float fx0, float fy0, float fx1, float fy1) const {
    int x0 = std::max(0, static_cast<int>(card.x + fx0 * card.w + 0.5f));
    int x1 = std::min(frame.Width(), static_cast<int>(card.x + fx1 * card.w + 0.5f));
    int y0 = std::max(0, static_cast<int>(card.y + fy0 * card.h + 0.5f));
    int y1 = std::min(frame.Height(), static_cast<int>(card.y + fy1 * card.h + 0.5f));
    int n = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) { n += Ink(frame.Pixel(x, y)) ? 1 : 0; }
    }
    return n;
  }

  void CheckLongColumn();
  void CheckRanks();
  void CheckFan();

  std::map<std::string, Rect> rects;
  Surface frame;
};

// One run of the game per size serves the three checks.
TEST_P(WindowSizesTest, CardsReadAndStayOnScreen) {
  {
    SCOPED_TRACE("the last card of the longest column is wholly on screen and every card of it shows");
    CheckLongColumn();
  }
  {
    SCOPED_TRACE("rank glyphs stay on their card, on one line, within the fanned strip");
    CheckRanks();
  }
  {
    SCOPED_TRACE("a fanned waste card shows its suit under its rank");
    CheckFan();
  }
}

void WindowSizesTest::CheckLongColumn() {
  const WindowCase& c = GetParam();
  Rect last = CardRect(RunPath(Heart(1)));
  EXPECT_GE(last.x, -0.5f);
  EXPECT_GE(last.y, -0.5f);
  EXPECT_LE(last.Right(), static_cast<float>(c.width) + 0.5f);
  EXPECT_LE(last.Bottom(), static_cast<float>(c.height) + 0.5f);
  // However tight the squeeze, each card of the run keeps a strip of its own in sight; where the
  // column fits at the readable spacing, the strip holds the whole height of a rank: at least down
  // to the foot of the "10" of a lone card (the first ink-free row under its rank).
  Rect lone = CardRect("Board/Tableaus/Tableau0/23");
  int rankFoot = 0;
  for (int y = 0; y < static_cast<int>(0.4f * lone.h); ++y) {
    bool ink = InkIn(lone, 0.03f, static_cast<float>(y) / lone.h, 0.45f, static_cast<float>(y + 1) / lone.h) > 0;
    if (ink) { rankFoot = y + 1; }
    if (!ink && rankFoot > 0) { break; }
  }
  EXPECT_GT(rankFoot, 0);
  float previousTop = -1;
  for (int rank = 13; rank >= 1; --rank) {
    int raw = rank % 2 ? Heart(rank) : Spade(rank);
    Rect card = CardRect(RunPath(raw));
    SCOPED_TRACE("card " + std::to_string(raw));
    EXPECT_GE(card.y - previousTop, 1.0f);
    if (previousTop >= 0 && c.readable) {
      EXPECT_GE(card.y - previousTop, static_cast<float>(rankFoot) - 0.5f) << "the rank of the card under it is cut";
      EXPECT_GE((card.y - previousTop) / card.h, Tableau::ReadableOpenRatio - 0.005f);
    }
    previousTop = card.y;
  }
}

void WindowSizesTest::CheckRanks() {
  struct Lone {
    const char* path;
    const char* what;
  };
  const Lone lone[] = {
      {"Board/Tableaus/Tableau0/23", "10 of clubs on the first tableau"},
      {"Board/Tableaus/Tableau1/49", "10 of diamonds on the second tableau"},
      {"Board/Talon/36", "10 of hearts on top of the waste"},
  };
  for (const Lone& l : lone) {
    SCOPED_TRACE(l.what);
    Rect card = CardRect(l.path);
    ASSERT_GT(card.h, 10.0f);
    // Bare felt lies above each of these cards: a rank spilling over the top edge would ink it.
    EXPECT_EQ(InkIn(card, 0.03f, -0.15f, 0.97f, -0.01f), 0);
    // The rank is drawn, in the card's top-left corner...
    EXPECT_GT(InkIn(card, 0.0f, 0.0f, 0.4f, 0.27f), 0);
    // ...and on one line, narrower than the part of a card that the waste fan leaves in sight.
    EXPECT_EQ(InkIn(card, 0.4f, 0.0f, 0.55f, 0.27f), 0);
  }
}

void WindowSizesTest::CheckFan() {
  for (const char* path : {"Board/Talon/21", "Board/Talon/42"}) {
    SCOPED_TRACE(path);
    Rect card = CardRect(path);
    ASSERT_GT(card.h, 10.0f);
    EXPECT_GT(InkIn(card, 0.0f, 0.02f, 0.38f, 0.25f), 0) << "rank";
    EXPECT_GT(InkIn(card, 0.0f, 0.27f, 0.3f, 0.42f), 0) << "suit";
  }
  // The fan lays the next card over all but the left 40 % of each card below it.
  EXPECT_NEAR(CardRect("Board/Talon/42").x - CardRect("Board/Talon/21").x, 0.4f * CardRect("Board/Talon/21").w, 1.5f);
}

// Portrait and landscape phones and tablets, a square window, and the short landscape windows
// whose columns used to run off the bottom. Drawing a tall window offscreen is slow under the
// sanitizers (a portrait 1080 × 1920 frame takes seconds), so portrait is covered by smaller windows
// of the same shapes.
const WindowCase kCases[] = {
    {320, 480, false, false, true},
    {540, 960, false, false, true},
    {600, 600},
    {1024, 768, false, false, true},
    {1280, 720, false, false, true},
    {1280, 576},
    {1280, 400},
    {1920, 1080, false, false, true},
    {2400, 1080},
    {1280, 400, true},
    {1280, 400, false, true},
};

INSTANTIATE_TEST_SUITE_P(Sizes, WindowSizesTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<WindowCase>& info) { return Name(info.param); });

}  // namespace
