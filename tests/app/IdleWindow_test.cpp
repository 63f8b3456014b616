// The game left alone in the middle of a game, run as the window's loop runs it: it wakes for the clock on
// screen and for nothing else, and writes no file until something happens.

#include "core/bus/SolitaireStopwatch.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/runtime/Application.h"

#include "tests/app/RunningGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>

namespace {

namespace fs = std::filesystem;

class IdleWindowTest : public RunningGameTest {
 protected:
  const char* FolderPrefix() const override { return "idle-window-test"; }

  // Runs `seconds` as the window's loop does: a frame at once while one is due, else a wait until the next
  // deadline followed by a frame that counts the whole wait. Returns the waits that ended.
  int RunAsTheWindowLoop(double seconds) {
    constexpr double Frame = 1.0 / 60.0;
    int waits = 0;
    double elapsed = 0.0;
    while (elapsed < seconds - 1e-9) {
      const double idle = app->IdleSeconds(3600.0);
      const bool wait = idle > Frame;
      const double dt = std::min(wait ? idle : Frame, seconds - elapsed);
      app->Step(static_cast<float>(dt), wait);
      elapsed += dt;
      waits += wait ? 1 : 0;
    }
    return waits;
  }

  // Every file under the game's folders with the time it was last written.
  std::map<std::string, fs::file_time_type> Files() const {
    std::map<std::string, fs::file_time_type> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
      if (entry.is_regular_file()) { files[entry.path().string()] = entry.last_write_time(); }
    }
    return files;
  }

  static float ClockSeconds() { return SolitaireStopwatch::MainStopwatch()->CountedTime(); }
};

TEST_F(IdleWindowTest, AStartedGameLeftAloneWakesOnlyForTheClockOnScreenAndWritesNothing) {
  Launch();
  // A move starts the game's clock; its save and its records are done within the seconds after it.
  Play("wait 3\ntap #Stock\nwait 12\n");
  ASSERT_NE(SolitaireStopwatch::MainStopwatch(), nullptr);
  ASSERT_TRUE(SolitaireStopwatch::MainStopwatch()->IsRunning());

  struct Case {
    const char* what;
    const char* open;   // script lines that open what stays on screen
    const char* close;  // and close it again
    bool clockRuns;
  };
  const Case cases[] = {
      {"the board", "", "", true},
      {"the settings open", "tap ScreenCanvas/Toolbar/Buttons/Settings\nwait 1\n", "key back\nwait 1\n", false},
      {"the new-game menu open", "tap ScreenCanvas/Toolbar/Buttons/Play\nwait 1\n", "key back\nwait 1\n", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Play(c.open);
    const std::map<std::string, fs::file_time_type> before = Files();
    const float clockBefore = ClockSeconds();
    const int waits = RunAsTheWindowLoop(60.0);
    if (c.clockRuns) {
      EXPECT_NEAR(ClockSeconds() - clockBefore, 60.0f, 0.1f);
      EXPECT_LE(waits, 61) << "one wake-up for each second of the clock";
    } else {
      EXPECT_FLOAT_EQ(ClockSeconds(), clockBefore);
      EXPECT_LE(waits, 2) << "nothing is due";
    }
    EXPECT_EQ(Files(), before) << "a minute of nothing happening wrote nothing";
    Play(c.close);
  }
  // What the clock counted meanwhile is saved with the pause.
  const float counted = ClockSeconds();
  app->SetPaused(true);
  EXPECT_GE(Engine::PreferencesStore(dir).GetInt("GameDuration", -1), static_cast<int>(counted) - 1);
}

}  // namespace
