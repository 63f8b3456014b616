// The game left alone in the middle of a game, run as the window's loop runs it: it wakes for the clock on
// screen and for nothing else, and writes no file until something happens.

#include "core/bus/SolitaireStopwatch.h"
#include "engine/platform/AttributionSdk.h"
#include "engine/platform/Debug.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/runtime/Application.h"
#include "operations/OperationServices.h"
#include "operations/QTrackManager.h"
#include "sdk/services/track/BatchedTrackService.h"

#include "tests/app/RunningGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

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

  // What ends up in a file by the game's own writers, counted where it is handed over: the preferences
  // file's last write (written on this thread), the log's lines (the log file and the crash-reporting
  // records take theirs from them), the track calls accepted (each goes to its queue file) and the
  // attribution events (each a line of their file).
  struct Written {
    fs::file_time_type prefs;
    std::size_t logLines = 0;
    int trackCalls = 0;
    std::size_t attribution = 0;
    bool operator==(const Written&) const = default;
  };
  Written Now() const {
    Written w;
    w.prefs = fs::last_write_time(dir / "prefs.json");
    w.logLines = lines.size();
    OperationServices* services = OperationServices::MainOperationServices();
    ::QTrackManager* manager = services ? services->QTrackManager() : nullptr;
    const auto* package = manager ? manager->TrackPackage().get() : nullptr;
    const auto* track = package ? package->Batched().get() : nullptr;
    w.trackCalls = track ? track->QueuedCalls(false) + track->QueuedCalls(true) : -1;
    w.attribution = Engine::AttributionSdk::TrackedEvents().size();
    return w;
  }

  void SetUp() override {
    RunningGameTest::SetUp();
    _handler = Engine::Debug::AddHandler(
        [this](Engine::LogType, const std::string& message, const std::string&) { lines.push_back(message); });
  }
  void TearDown() override {
    Engine::Debug::RemoveHandler(_handler);
    RunningGameTest::TearDown();
  }

  std::vector<std::string> lines;

  static float ClockSeconds() { return SolitaireStopwatch::MainStopwatch()->CountedTime(); }

 private:
  int _handler = 0;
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
    const Written before = Now();
    const std::size_t linesBefore = lines.size();
    const float clockBefore = ClockSeconds();
    const int waits = RunAsTheWindowLoop(60.0);
    if (c.clockRuns) {
      EXPECT_NEAR(ClockSeconds() - clockBefore, 60.0f, 0.1f);
      EXPECT_LE(waits, 61) << "one wake-up for each second of the clock";
    } else {
      EXPECT_FLOAT_EQ(ClockSeconds(), clockBefore);
      EXPECT_LE(waits, 2) << "nothing is due";
    }
    EXPECT_TRUE(Now() == before) << "a minute of nothing happening writes nothing; lines logged:"
                                 << Lines(std::vector<std::string>(lines.begin() + linesBefore, lines.end()));
    Play(c.close);
  }
  // What the clock counted meanwhile is saved with the pause.
  const float counted = ClockSeconds();
  app->SetPaused(true);
  EXPECT_GE(Engine::PreferencesStore(dir).GetInt("GameDuration", -1), static_cast<int>(counted) - 1);
}

}  // namespace
