// The analytics road end to end: events queued from the first frame, before login, leave once the
// session is installed and reach the loopback services exactly once. The batches are timed on a
// manual clock the test advances.

#include "OperationsFixture.h"

namespace OperationsTest {
namespace {

using namespace std::chrono_literals;

class AnalyticsDeliveryTest : public OperationsFixture {
 protected:
  void SetUp() override {
    OperationsFixture::SetUp();
    TimeBatchesByHand();
  }

  // Every record the server received, as "counter/kingdom/phylum", with how often it came.
  std::map<std::string, int> Received() const {
    std::map<std::string, int> counts;
    for (const auto& request : _server->RequestsTo("/track/logBatch")) {
      json body = json::parse(request.body, nullptr, false);
      if (!body.is_object()) continue;
      for (const auto& group : body["batches"]) {
        for (const auto& record : group["records"]) {
          counts[record.value("counter", std::string()) + "/" + record.value("kingdom", std::string()) + "/" +
                 record.value("phylum", std::string())]++;
        }
      }
    }
    return counts;
  }

  // Batch intervals pass until the record has arrived, then a few more, so a second copy would too.
  bool Deliver(const std::string& key) {
    bool arrived = RunUntil([&] {
      _batchClock.Advance(1s);
      return Received().count(key) > 0;
    });
    for (int i = 0; i < 3; ++i) {
      _batchClock.Advance(6s);
      RunFor(0.5f);
    }
    return arrived;
  }

  Engine::SecureStorage Secure() const { return Engine::SecureStorage(_folder / "secure"); }
};

TEST_F(AnalyticsDeliveryTest, EventsQueuedBeforeLoginArriveOnceAfterIt) {
  Loopback::ServicesReply down;
  down.status = 503;
  down.body = "{}";
  _server->ScriptOnce("POST", "/qis/v2/app/7318642/account/create", down);
  Launch();
  QTrackEvents::SendGameStart(false, "new_game");
  _batchClock.Advance(6s);
  RunFor(1.0f);
  EXPECT_TRUE(_server->RequestsTo("/track/logBatch").empty()) << "nothing leaves before login";
  // The failed creation has come back (its error is queued) before the game time of its retry runs: on a
  // loaded machine the reply can come after a second of frames, and the retry would then have to be
  // waited for frame by frame.
  ASSERT_TRUE(RunUntil([&] {
    for (const QueuedCall& call : QueuedCalls()) {
      if (call.Text("counter") == "errors" && call.Text("kingdom") == "auth") return true;
    }
    return false;
  }));
  RunFor(10.5f);
  ASSERT_TRUE(RunUntil([&] { return Heard(SolitaireMessengerEvents::LoginCompleted) == 1; }));
  QTrackEvents::SendGameEnd(true, false, "95", "57:1230", 42);
  ASSERT_TRUE(Deliver("games/game_end/success"));
  auto received = Received();
  EXPECT_EQ(received["games/game_start/new_game"], 1);
  EXPECT_EQ(received["games/game_end/success"], 1);
  EXPECT_EQ(received["session/started/cold_start"], 1) << "the app start";
  EXPECT_EQ(received["errors/auth/LoginOperation"], 1) << "the failed first creation";
  for (const auto& request : _server->RequestsTo("/track/logBatch")) {
    EXPECT_EQ(request.Header("Authorization").value_or(""), "token " + Secure().Read("QISTToken").value_or("-"));
  }
}

}  // namespace
}  // namespace OperationsTest
