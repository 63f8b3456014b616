/*
 * Runs the coordinator's time request over real HTTP against a local server, from creation through
 * failures, retries, lost connectivity and resumes. The fixture starts the server, points the web
 * address setting at it and installs a web client, all before a test calls Build, because creation
 * already sends the first request. Tests then advance either full frames, which let replies in, or
 * game time alone, and count the requests the server has recorded. Two further tests check the
 * server's own helpers for event windows and deal lines.
 */
#include "daily_challenge/DailyChallengeCoordinator.h"

#include "core/bus/SolitaireMessengerEvents.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/Settings.h"
#include "sdk/foundation/net/EngineWebClient.h"
#include "sdk/foundation/net/NetSettings.h"
#include "tests/daily_challenge/DailyChallengeTestSupport.h"
#include "tests/sdk/foundation/net/NetTestSupport.h"
#include "tools/loopback/ServicesServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Noon in UTC. The server clock is set to it, and the expected times are given as offsets from it.
const std::int64_t March10 = UnixTime(2021, 3, 10, 12);

// The coordinator against the loopback time server through the game's web client: frames are
// stepped by the test, HTTP completions run on the test's thread as on the main thread.
class DailyChallengeTimeServerTest : public DailyChallengeTest {
 protected:
  DailyChallengeTimeServerTest() {
    // A constructor cannot use the ASSERT macros, which return from the function, so a failed
    // start is recorded and the constructor goes on.
    EXPECT_TRUE(server.Start());
    server.SetNow(March10);
    // Replaces the address the base constructor has set, whose destructor clears it again. The
    // server must be running by now for its address to be asked for.
    Engine::Settings::Set(DailyChallengeCoordinator::WebAddressSetting, server.Http().BaseUrl() + "/");
    operations->client =
        std::make_shared<Qavix::Core::Net::EngineWebClient>(std::make_shared<Qavix::Core::Net::NetSettings>(), nullptr);
  }
  ~DailyChallengeTimeServerTest() override { server.Stop(); }

  // One frame of the game: the web requests' step, the completions that arrived, the scene.
  void Frame(float seconds = 1.0f / 60.0f) {
    frames.Frame(seconds);
    // Completions run between the network step and the scene step, so a reply that has arrived is
    // already visible to the scene in the same frame.
    completions.RunArrived(2ms);
    Step(seconds);
  }
  // Frames until `done` holds or the limit; waits a little for the loopback peer each frame.
  template <typename Done>
  bool FramesUntil(Done done, int limit = 600) {
    for (int i = 0; i < limit && !done(); ++i) { Frame(); }
    // Asked once more after the loop, so that a condition met by the very last frame still counts.
    // The default limit of 600 frames is ten seconds of game time.
    return done();
  }
  // Game time passes without the network being given a chance to answer a new request.
  void Wait(double seconds) {
    // Steps the scene alone in half seconds, so Wait(4.0) makes eight steps. Neither the web
    // client's frames nor its completions run here.
    for (double t = 0; t < seconds; t += 0.5) { Step(0.5f); }
  }
  std::size_t TimeRequests() const { return server.RequestsTo("/time.php").size(); }

  Loopback::ServicesServer server;
  NetTest::FrameStepper frames;
  NetTest::CompletionQueue completions;
};

TEST_F(DailyChallengeTimeServerTest, TheServerTimeAndEventArriveOnCreation) {
  server.Time().SetSpecialEvent({7, March10 - 60, March10 + 7200, March10 + 86400});
  // Counting starts before Build so that no broadcast can be missed.
  PostCounter available(SolitaireMessengerEvents::TimeStampAvailable);
  DailyChallengeCoordinator& daily = Build();
  ASSERT_TRUE(FramesUntil([&] { return daily.TimeStampDataAvailable(); }));
  EXPECT_EQ(available.count, 1);
  EXPECT_GE(daily.CurrentTimeStamp(), March10);
  // The clock may have moved on while frames were running; ten seconds is what the 600 frames of
  // FramesUntil can add.
  EXPECT_LE(daily.CurrentTimeStamp(), March10 + 10);
  EXPECT_EQ(daily.SpecialEventId, 7);
  EXPECT_EQ(daily.SpecialEventEndTimeStamp, March10 + 7200);
  EXPECT_EQ(daily.NextSpecialEventStartTimeStamp, March10 + 86400);
  EXPECT_TRUE(daily.IsSpecialEventActive());
  const auto request = server.RequestsTo("/time.php").at(0);
  EXPECT_EQ(request.method, "GET");
  EXPECT_TRUE(request.body.empty());
}

TEST_F(DailyChallengeTimeServerTest, FailuresAreRetriedAfterTheIntervalUntilOneSucceeds) {
  struct Case {
    const char* name;
    Loopback::ScriptedReply reply;
  };
  // This reply is valid JSON with status 200. The JSON reader gives an absent time as 0, so it is
  // the coordinator that has to treat the reply as a failure.
  Loopback::ScriptedReply noTime = Loopback::ScriptedReply::Status(200, "{\"special_event\":{\"id\":2}}");
  noTime.contentType = "application/json";
  Loopback::ScriptedReply closed;
  closed.closeWithoutReply = true;
  const Case cases[] = {
      {"server error", Loopback::ScriptedReply::Status(500, "down")},
      {"a reply without a time stamp", noTime},
      {"a reply that is no JSON", Loopback::ScriptedReply::Status(200, "<html>maintenance</html>")},
      {"the connection closes", closed},
  };
  // Each failure lasts until the coordinator has given up on its attempt (the web client's own
  // retries of a dropped connection included); then the server answers normally again.
  std::mutex mutex;
  // While this is empty the server gives its normal answer. The mutex guards it because the route
  // handler and the test may run on different threads.
  std::optional<Loopback::ScriptedReply> failure;
  const auto fail = [&](std::optional<Loopback::ScriptedReply> reply) {
    std::lock_guard lock(mutex);
    failure = std::move(reply);
  };
  server.Http().RouteHandler("GET", "/time.php", [&](const Loopback::RecordedRequest& request) {
    std::lock_guard lock(mutex);
    return failure ? *failure : server.DefaultAnswer(request);
  });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server.ClearRequests();
    fail(c.reply);
    DailyChallengeCoordinator& daily = Build();
    ASSERT_TRUE(FramesUntil([&] { return daily.IsRetryWaiting(); }));
    EXPECT_TRUE(daily.IsRequestFailed());
    EXPECT_EQ(daily.CurrentTimeStamp(), 0);
    // Measured and not assumed to be 1, since the web client may repeat a dropped connection
    // within a single attempt.
    const std::size_t failed = TimeRequests();
    fail(std::nullopt);
    // The retry interval of the test operations is 5 seconds, so nothing may be sent after 4. The
    // 200 frames below add about 3.3 seconds, enough for the last second and the reply.
    Wait(4.0);
    EXPECT_EQ(TimeRequests(), failed);
    ASSERT_TRUE(FramesUntil([&] { return daily.TimeStampDataAvailable(); }, 200));
    EXPECT_EQ(TimeRequests(), failed + 1);
    EXPECT_TRUE(daily.IsRequestFailed());  // the run's failure stays known
    EXPECT_GE(daily.CurrentTimeStamp(), March10);
    // The next round builds a new board. Without this the old coordinator would live on and its
    // requests would be counted too, and the fixture's pointer would be left dangling.
    Engine::GameObject::DestroyImmediate(daily.GetGameObject());
    coordinator = nullptr;
  }
}

TEST_F(DailyChallengeTimeServerTest, ARetryWaitsForTheDeviceToBeOnline) {
  // Only the first request gets the 503; later ones are answered normally.
  server.ScriptOnce("GET", "/time.php", Loopback::ScriptedReply::Status(503));
  DailyChallengeCoordinator& daily = Build();
  ASSERT_TRUE(FramesUntil([&] { return daily.IsRetryWaiting(); }));
  Engine::Reachability::SetOnline(false);
  // Six times the retry interval passes, yet the retry stays pending and is not sent or given up
  // while the device is offline.
  Wait(30.0);
  EXPECT_EQ(TimeRequests(), 1u);
  EXPECT_TRUE(daily.IsRetryWaiting());
  Engine::Reachability::SetOnline(true);
  ASSERT_TRUE(FramesUntil([&] { return daily.TimeStampDataAvailable(); }));
  EXPECT_EQ(TimeRequests(), 2u);
}

TEST_F(DailyChallengeTimeServerTest, EveryResumeAsksAgainAndSetsTheClock) {
  DailyChallengeCoordinator& daily = Build();
  ASSERT_TRUE(FramesUntil([&] { return daily.TimeStampDataAvailable(); }));
  server.SetNow(March10 + 3 * 3600);
  app.SetPaused(true);
  app.SetPaused(false);
  // Waits for the new clock value, because TimeStampDataAvailable already holds from the first
  // reply and would end the loop at once. The two requests counted below are those of the creation
  // and the resume; pausing adds none.
  ASSERT_TRUE(FramesUntil([&] { return daily.CurrentTimeStamp() >= March10 + 3 * 3600; }));
  EXPECT_EQ(TimeRequests(), 2u);
}

TEST_F(DailyChallengeTimeServerTest, TheRequestWaitsForTheWebClientWithoutFailing) {
  auto client = operations->client;
  // The operations object is already installed, so the coordinator finds no web client from its
  // creation on.
  operations->client = nullptr;
  DailyChallengeCoordinator& daily = Build();
  Wait(10.0);
  EXPECT_FALSE(daily.IsRequestFailed());
  EXPECT_EQ(TimeRequests(), 0u);
  operations->client = client;
  ASSERT_TRUE(FramesUntil([&] { return daily.TimeStampDataAvailable(); }));
  // Ten seconds without a client is two retry intervals, but the waiting has not piled up
  // requests: one is sent once the client is there.
  EXPECT_EQ(TimeRequests(), 1u);
}

TEST_F(DailyChallengeTimeServerTest, TheHarnessSwitchStartsAnEventThatTheNextResumeFinds) {
  DailyChallengeCoordinator& daily = Build();
  ASSERT_TRUE(FramesUntil([&] { return daily.TimeStampDataAvailable(); }));
  EXPECT_FALSE(daily.IsSpecialEventActive());
  // Event 9 with 30 hours left. The window is made to have begun an hour before the given time, so
  // it is already running when the coordinator learns of it.
  const auto window = Loopback::TimeService::ParseRunningEvent("9:30", March10);
  ASSERT_TRUE(window);
  server.Time().SetSpecialEvent(*window);
  const std::size_t asked = TimeRequests();
  daily.OnApplicationPause(true);
  daily.OnApplicationPause(false);
  // The request count is part of the condition so that the event is known to come from a new
  // request made after the resume.
  ASSERT_TRUE(FramesUntil([&] { return TimeRequests() > asked && daily.IsSpecialEventActive(); }));
  EXPECT_EQ(daily.SpecialEventId, 9);
  EXPECT_EQ(daily.SpecialEventStartTimeStamp, March10 - 3600);
  EXPECT_EQ(daily.SpecialEventEndTimeStamp, March10 + 30 * 3600);
}

TEST(LoopbackTimeService, TheEventSwitchTakesAnIdAndTheHoursLeft) {
  struct Case {
    const char* spec;
    bool valid;
    int id;
    std::int64_t end;
  };
  constexpr std::int64_t now = 1000000;
  // Without hours the event has 48 left, so "3" ends at 1000000 + 172800 = 1172800, while "3:5"
  // ends at 1018000. An id of 0 or below, a colon with no hours and trailing letters are refused.
  constexpr Case cases[] = {{"3", true, 3, now + 48 * 3600},
                            {"3:5", true, 3, now + 5 * 3600},
                            {"0", false, 0, 0},
                            {"3:", false, 0, 0},
                            {"x", false, 0, 0},
                            {"3:5h", false, 0, 0},
                            {"-2:5", false, 0, 0},
                            {"", false, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spec);
    const auto window = Loopback::TimeService::ParseRunningEvent(c.spec, now);
    ASSERT_EQ(window.has_value(), c.valid);
    if (!window) { continue; }
    EXPECT_EQ(window->id, c.id);
    EXPECT_EQ(window->start, now - 3600);
    EXPECT_EQ(window->end, c.end);
    EXPECT_GT(window->next_event_start, window->end);
  }
}

TEST(LoopbackTimeService, TheEasyDealHoldsEveryCardOnceWithTheStockInFoundationOrder) {
  std::vector<int> deck;
  const std::string line = Loopback::TimeService::EasyDealLine();
  std::size_t start = 0;
  while (start <= line.size()) {
    // The last number has no comma after it. The search then yields npos, which is cut down to the
    // line's length, and start moves past the end and stops the loop.
    const std::size_t comma = std::min(line.find(',', start), line.size());
    deck.push_back(std::stoi(line.substr(start, comma - start)));
    start = comma + 1;
  }
  // Must stop the test on failure, as the fixed positions below are read without a bounds check.
  ASSERT_EQ(deck.size(), 52u);
  std::vector<int> sorted = deck;
  std::sort(sorted.begin(), sorted.end());
  // Sorted, the deck must read 1 to 52 without a gap, which rules out both missing and repeated
  // cards.
  for (int i = 0; i < 52; ++i) { EXPECT_EQ(sorted[static_cast<std::size_t>(i)], i + 1); }
  // The first pile's single card is the ace of clubs; the stock is drawn from the 29th card on.
  EXPECT_EQ(deck[0], 14);
  // Index 28 is the 29th card, the first of the stock, and index 51 is the last.
  EXPECT_EQ(deck[28], 1);
  EXPECT_EQ(deck[51], 38);
  const std::string easyMonth = Loopback::TimeService::MonthLines(2, true);
  // With no newline after the last line, 28 newlines separate 29 lines, the longest February.
  EXPECT_EQ(std::count(easyMonth.begin(), easyMonth.end(), '\n'), 28);
}

}  // namespace
