/*
 * Runs the start-up component inside an application object and checks what it passes on: frame
 * times and life-cycle calls to analytics, console lines to the file log, the push id and player
 * tag, and the status bar state on rotation. SetUp points the data folders at a temporary
 * directory and installs the analytics and player id sources before the component is created, so
 * that its start-up code finds them. Frames advance only when a test steps them, which keeps the
 * order of events repeatable.
 */
#include "shell/boot/Initializer.h"

#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/log/Logger.h"
#include "core/platform/ApplicationChrome.h"
#include "engine/platform/CrashReporting.h"
#include "engine/platform/DataFolders.h"
#include "engine/platform/Debug.h"
#include "engine/platform/PushNotifications.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

namespace {

namespace fs = std::filesystem;
using Qavix::Metrics::Analytics::GamePhase;

// Keeps frame times apart from the life-cycle calls, so that a test can compare the whole call
// list without per-frame entries in between.
class RecordingAnalytics final : public IStartupAnalytics {
 public:
  void DoTrackFrameTime(GamePhase phase, double ms) override { frames.emplace_back(phase, ms); }
  void OnStartInteractive() override { calls.push_back("start interactive"); }
  void OnStopInteractive() override { calls.push_back("stop interactive"); }
  void OnAppPaused() override { calls.push_back("paused"); }
  void OnAppResumed() override { calls.push_back("resumed"); }
  void OnAppShutdown() override { calls.push_back("shutdown"); }
  std::vector<std::pair<GamePhase, double>> frames;
  std::vector<std::string> calls;
};

// The file log is installed once per process, so the suite shares one data folder.
class InitializerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // mkdtemp fills in the XXXXXX in place, so the pattern must be a writable string, and dir is
    // taken from it only after the call has succeeded.
    std::string pattern = (fs::temp_directory_path() / "initializer-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
  }
  static void TearDownTestSuite() {
    Logger::Flush();
    // The crash reporter's pool thread may still be adding its side file while the folder goes.
    std::error_code ec;
    // The comma expression removes first and then tests ec, so the loop ends at the first removal
    // without an error or after 1000 tries.
    for (int attempt = 0; attempt < 1000 && (fs::remove_all(dir, ec), ec); ++attempt) { std::this_thread::yield(); }
  }
  void SetUp() override {
    // The folder is shared by the suite, so an id stored by an earlier test would otherwise be
    // picked up again.
    fs::remove(dir / Engine::PushNotifications::PushIdFileName);
    Engine::DataFolders::SetCurrent(Engine::DataFolders::UnderRoot(dir));
    std::string error;
    ASSERT_TRUE(Engine::DataFolders::Current().Create(error)) << error;
    Engine::PushNotifications::Instance().Reset(dir);
    analytics = std::make_shared<RecordingAnalytics>();
    // Both lambdas read the fixture's members when they are called, so a test can still change
    // playerId after SetUp.
    Initializer::AnalyticsSource = [this] { return analytics; };
    Initializer::PlayerIdSource = [this] { return playerId; };
    app = std::make_unique<Engine::Application>();
    initializer = Engine::GameObject::Create("Initializer")->AddComponent<Initializer>();
  }
  void TearDown() override {
    // The application goes first, while the sources are still set for whatever its components do
    // on the way out. The sources must then be cleared, because they point into this fixture.
    app.reset();
    Initializer::AnalyticsSource = nullptr;
    Initializer::PlayerIdSource = nullptr;
    Engine::PushNotifications::Instance().Reset();
  }

  static inline fs::path dir;
  // With "0" no qid tag is sent; it counts as no player yet.
  std::string playerId = "0";
  std::shared_ptr<RecordingAnalytics> analytics;
  std::unique_ptr<Engine::Application> app;
  Initializer* initializer = nullptr;
};

TEST_F(InitializerTest, FrameTimesAreReportedInTheLoadingPhaseUntilTheCoverLifts) {
  app->StepFrames(2);
  ASSERT_FALSE(analytics->frames.empty()) << "reported from the start step on";
  for (const auto& [phase, ms] : analytics->frames) {
    EXPECT_EQ(phase, GamePhase::InAppStartLoading);
    // One step is a sixtieth of a second, about 16.67 ms.
    EXPECT_NEAR(ms, 1000.0 / 60.0, 1e-3);
  }
  SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::LoadingScreenHidden);
  // Cleared after the broadcast, so the list holds only frames of the new phase, and three steps
  // must give exactly three entries.
  analytics->frames.clear();
  app->StepFrames(3);
  ASSERT_EQ(analytics->frames.size(), 3u);
  for (const auto& frame : analytics->frames) { EXPECT_EQ(frame.first, GamePhase::InGame); }
  SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::LoadingScreenActivated);
  analytics->frames.clear();
  app->Step();
  EXPECT_EQ(analytics->frames.at(0).first, GamePhase::InAppStartLoading);
  // This list was not cleared along the way: hiding the cover starts the interactive time and
  // showing it again stops it.
  EXPECT_EQ(analytics->calls, (std::vector<std::string>{"start interactive", "stop interactive"}));
}

TEST_F(InitializerTest, PauseResumeAndQuitReachAnalyticsAndTheLog) {
  // The loading cover is not touched in this test, so no interactive calls mix into the expected
  // list.
  app->Step();
  app->SetPaused(true);
  app->SetPaused(false);
  app->QuitNow();
  EXPECT_EQ(analytics->calls, (std::vector<std::string>{"paused", "resumed", "shutdown"}));
  // A log that cannot be read becomes an empty text, and the searches below then fail as ordinary
  // expectations.
  std::string logs = Logger::ReadLogs().value_or("");
  EXPECT_NE(logs.find("| I | Application did start"), std::string::npos);
  EXPECT_NE(logs.find("| I | Application pause status: True"), std::string::npos);
  EXPECT_NE(logs.find("| I | Application pause status: False"), std::string::npos);
  EXPECT_NE(logs.find("| I | Application did quit"), std::string::npos);
}

TEST_F(InitializerTest, TheEnginesConsoleLinesReachTheFileLog) {
  // No frame is stepped: the link to the file log must be in place after SetUp, and the line
  // readable right after the call.
  Engine::Debug::Log("Orientation: Landscape");
  EXPECT_NE(Logger::ReadLogs().value_or("").find("| I | Orientation: Landscape"), std::string::npos);
}

TEST_F(InitializerTest, ThePushSdkStartsWithoutPromptAndItsIdWaitsForTheLogin) {
  app->Step();
  Engine::PushNotifications& push = Engine::PushNotifications::Instance();
  EXPECT_TRUE(push.Started());
  EXPECT_EQ(push.InFocusDisplaying(), Engine::PushInFocusDisplay::Notification);
  EXPECT_NE(std::find(push.Calls().begin(), push.Calls().end(), "Settings autoPrompt=false"), push.Calls().end());
  // Nothing is pending after the step that starts the SDK; the id turns up one step later, with
  // the 36 characters of a GUID in text form.
  EXPECT_EQ(PushIdRegistration::PendingPushId(), "");
  app->Step();
  std::string pending = PushIdRegistration::PendingPushId();
  EXPECT_EQ(pending.size(), 36u) << "the subscription change came on a later frame";
  EXPECT_TRUE(push.Tags().empty()) << "no player yet, no qid tag";
  std::ifstream stored(dir / Engine::PushNotifications::PushIdFileName);
  std::string id;
  std::getline(stored, id);
  EXPECT_EQ(id, pending) << "made once and kept";
}

TEST_F(InitializerTest, ASubscriptionChangeWithAKnownPlayerResetsTheQidTag) {
  playerId = "42";
  app->Step();
  // Called directly with an empty change to test the tag by itself: the known player gives a tag,
  // while the empty push id leaves nothing pending.
  initializer->OnPushSubscriptionChanged(Engine::PushSubscriptionStateChanges{});
  Engine::PushNotifications& push = Engine::PushNotifications::Instance();
  EXPECT_EQ(push.Tags().at("qid"), "42");
  EXPECT_EQ(push.Calls().back(), "SendTag qid=42");
  EXPECT_EQ(PushIdRegistration::PendingPushId(), "") << "an empty push id registers nothing";
}

TEST_F(InitializerTest, TheLandscapeHidesTheStatusBarAndPortraitShowsIt) {
  // No frame is stepped here either, so the component must already be listening after SetUp and
  // react within the broadcast.
  SolitaireMessenger::Broadcast<SolitaireOrientation>(SolitaireMessengerEvents::OrientationChanged,
                                                      SolitaireOrientation::Landscape);
  EXPECT_EQ(ApplicationChrome::StatusBarState(), ApplicationChrome::States::Hidden);
  SolitaireMessenger::Broadcast<SolitaireOrientation>(SolitaireMessengerEvents::OrientationChanged,
                                                      SolitaireOrientation::Portrait);
  EXPECT_EQ(ApplicationChrome::StatusBarState(), ApplicationChrome::States::Visible);
}

TEST(CrashReportingStart, AFailedCheckLeavesCrashReportingOffAndSaysWhy) {
  // The outcome is static state, so it is set back to Available at the end; otherwise later tests
  // in this process would get the failed check.
  Engine::CrashReporting::SetDependencyOutcome(Engine::CrashReportingDependencyStatus::UnavailableMissing);
  Engine::Tasks::Task<Engine::CrashReportingDependencyStatus> check =
      Engine::CrashReporting::CheckAndFixDependenciesAsync();
  EXPECT_EQ(check.Result(), Engine::CrashReportingDependencyStatus::UnavailableMissing);
  EXPECT_EQ(Engine::CrashReportingDependencyStatusName(check.Result()), "UnavailableMissing");
  Engine::CrashReporting::SetDependencyOutcome(Engine::CrashReportingDependencyStatus::Available);
}

}  // namespace
