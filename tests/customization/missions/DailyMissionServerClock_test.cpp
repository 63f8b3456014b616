#include "customization/DailyMissionCoordinator.h"

#include "customization/missions/DailyMissionPersistentStore.h"
#include "engine/platform/Settings.h"
#include "sdk/foundation/net/EngineWebClient.h"
#include "sdk/foundation/net/NetSettings.h"
#include "tests/customization/missions/MissionSceneSupport.h"
#include "tests/sdk/foundation/net/NetTestSupport.h"
#include "tools/loopback/ServicesServer.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// The missions on the daily challenge's clock, taken from the loopback time server through the
// game's web client. Frames are stepped by the test; HTTP completions run on the test's thread as
// on the main thread.
class DailyMissionServerClockTest : public MissionSceneTest {
 protected:
  DailyMissionServerClockTest() {
    EXPECT_TRUE(server.Start());
    Engine::Settings::Set(DailyChallengeCoordinator::WebAddressSetting, server.Http().BaseUrl() + "/");
    operations->client =
        std::make_shared<Qavix::Core::Net::EngineWebClient>(std::make_shared<Qavix::Core::Net::NetSettings>(), nullptr);
    UsableConfiguration(3, 5, 2);
  }
  ~DailyMissionServerClockTest() override { server.Stop(); }

  void Frame(float seconds = 1.0f / 60.0f) {
    frames.Frame(seconds);
    completions.RunArrived(2ms);
    Step(seconds);
  }
  template <typename Done>
  bool FramesUntil(Done done, int limit = 600) {
    for (int i = 0; i < limit && !done(); ++i) { Frame(); }
    return done();
  }
  // Game time passes without giving the network a turn.
  void Pass(float seconds) {
    for (float t = 0; t < seconds; t += 0.25f) { Step(0.25f); }
  }

  Loopback::ServicesServer server;
  NetTest::FrameStepper frames;
  NetTest::CompletionQueue completions;
};

TEST_F(DailyMissionServerClockTest, MissionsRollOverAtTheResetHourOfTheServerClock) {
  // The stored list is the first day's, March 9; the server says March 10, 04:59:50.
  server.SetNow(UnixTime(2021, 3, 10, 4, 59, 50));
  DailyMissionPersistentStore::SetLastRecordedDayId(20210309);
  DailyMissionData stored;
  stored.code = "P";
  stored.dailyMissionProgress = {0, 2};
  DailyMissionPersistentStore::SetCurrentMissionList({stored});
  Build();
  ExperimentsArrive();
  ASSERT_TRUE(FramesUntil([&] { return missions->CurrentDailyMissions() != nullptr; }));
  // Not yet 24 hours since March 9, 05:00: the stored list is the day's.
  EXPECT_EQ(*missions->CurrentDailyMissions(), std::vector<DailyMissionData>{stored});
  EXPECT_EQ(DailyMissionPersistentStore::GetLastRecordedDayId(), 20210309);
  EXPECT_EQ(missions->EndDateTime().ToString("yyyy-MM-dd HH:mm:ss"), "2021-03-10 05:00:00");
  const auto remaining = missions->RemainingTime().count();
  EXPECT_GE(remaining, 8);
  EXPECT_LE(remaining, 10);

  Pass(static_cast<float>(remaining));
  EXPECT_EQ(DailyMissionPersistentStore::GetLastRecordedDayId(), 20210309);
  // One second after the end of the day the timer builds the new day's list.
  Pass(1.5f);
  EXPECT_EQ(DailyMissionPersistentStore::GetLastRecordedDayId(), 20210310);
  ASSERT_NE(missions->CurrentDailyMissions(), nullptr);
  EXPECT_EQ(missions->CurrentDailyMissions()->size(), 4u);
  EXPECT_EQ(missions->EndDateTime().ToString("yyyy-MM-dd HH:mm"), "2021-03-11 05:00");
  EXPECT_EQ(DailyMissionPersistentStore::GetTotalDaysInCurrentDifficultyLevel(), 1);
}

TEST_F(DailyMissionServerClockTest, AResumeAfterTheDayEndedBuildsTheNewDayFromTheNewServerTime) {
  server.SetNow(UnixTime(2021, 3, 10, 12));
  Build();
  ExperimentsArrive();
  ASSERT_TRUE(FramesUntil([&] { return missions->CurrentDailyMissions() != nullptr; }));
  EXPECT_EQ(DailyMissionPersistentStore::GetLastRecordedDayId(), 20210310);
  const std::vector<DailyMissionData> first = *missions->CurrentDailyMissions();
  EXPECT_EQ(first.size(), 4u);  // the start missions

  // The app sleeps past the next reset; the resume asks the server again.
  server.SetNow(UnixTime(2021, 3, 11, 9));
  daily->OnApplicationPause(true);
  daily->OnApplicationPause(false);
  ASSERT_TRUE(FramesUntil([&] { return DailyMissionPersistentStore::GetLastRecordedDayId() == 20210311; }));
  EXPECT_NE(*missions->CurrentDailyMissions(), first);
  EXPECT_EQ(server.RequestsTo("/time.php").size(), 2u);
}

}  // namespace
