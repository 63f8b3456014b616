// A plain launch opens the app as a resume does: the host's resume at launch sends "AppOpen" and the
// launch's milestones, with no pause in the run.

#include "engine/platform/AttributionSdk.h"

#include "tests/app/RunningGameOnServices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace {

class LaunchResumeTest : public RunningGameOnServicesTest {
 protected:
  const char* FolderPrefix() const override { return "launch-resume-test"; }
  void SetUp() override {
    RunningGameOnServicesTest::SetUp();
    Engine::AttributionSdk::Reset();
  }

  // The names of the attribution events handed to the SDK, in order.
  static std::vector<std::string> SentNames() {
    std::vector<std::string> names;
    for (const auto& event : Engine::AttributionSdk::TrackedEvents()) {
      for (const auto& [key, value] : event.callbackParameters) {
        if (key == "event_name") { names.push_back(value); }
      }
    }
    return names;
  }
};

TEST_F(LaunchResumeTest, TheThirdLaunchOnItsSecondDaySendsAppOpenAndItsMilestonesWithoutAPause) {
  const std::int64_t now =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  const std::int64_t yesterday = now - 24 * 3600;
  LaunchOnServices(SeenPrefs(
      {{"AttributionAppOpenCount", 2}, {"AttributionInstallDate", yesterday}, {"AttributionLastOpenDate", yesterday}}));
  Play(Ready);
  const std::vector<std::string> names = SentNames();
  EXPECT_EQ(std::count(names.begin(), names.end(), "AppOpen"), 1) << Lines(names);
  EXPECT_EQ(std::count(names.begin(), names.end(), "AppOpen_3rd_D2"), 1) << Lines(names);
  EXPECT_EQ(std::count(names.begin(), names.end(), "AppOpen_3rd_D7"), 1) << Lines(names);
}

}  // namespace
