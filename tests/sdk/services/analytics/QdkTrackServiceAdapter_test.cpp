/*
 * Checks how QdkTrackServiceAdapter turns the loose arguments of the analytics facade into the
 * typed ones of the track service below it, and when it runs the caller's success action. A test
 * calls the adapter, which calls a recording service that notes the call and answers with a task.
 * The test then reads the copied arguments or counts how often the action ran. Setting the
 * recorder's next task before a call decides how that call ends.
 */
#include "sdk/services/analytics/adapters/QdkTrackServiceAdapter.h"

#include <gtest/gtest.h>

#include "engine/tasks/TaskCompletionSource.h"
#include "tests/sdk/services/log/FakeServiceClient.h"

namespace Qavix::Metrics::Analytics::Adapters {
namespace {

namespace Track = Qavix::Qdk::Services::Track;
using Track::TrackResult;
using Track::TrackTask;

// Records the typed arguments of the calls the adapter makes; each call's task is the one the test
// picked. Calls the adapter never makes only answer.
class RecordingQdkTrackService : public Track::BatchedTrackServiceBase {
 public:
  // Used for each later call until the test replaces it, as Answer copies it and does not reset
  // it. While it is empty, calls are answered with success.
  std::optional<TrackTask> next;
  std::vector<std::string> calls;
  // This and the argument fields below hold the latest call of their type, so a test must read
  // them before it makes the next such call.
  Track::LevelArgs level;
  Track::EconomyArgs economy;
  Track::MessageArgs message;
  Track::PaymentArgs payment;
  Track::DemographicArgs demographic;
  int sendImmediately = 0;

  // Notes the name before it picks the task, so a refused or canceled call is listed too. The
  // default task is already complete, which is why a test can expect the success action to have
  // run by the time the adapter returns.
  TrackTask Answer(const char* name) {
    calls.emplace_back(name);
    if (next) return *next;
    return TrackTask::FromResult(TrackResult::Success());
  }
  TrackTask LogCount(const std::string&, std::optional<std::int64_t>, const std::optional<Track::Taxonomy>&,
                     const Track::OptText&, std::optional<bool>, std::optional<double>, Track::OptTime,
                     const Track::OptText&) override {
    return Answer("count");
  }
  TrackTask LogCountDetail(const Track::CountDetailArgs&) override { return Answer("countDetail"); }
  TrackTask LogPerf(const Track::PerfArgs&) override { return Answer("perf"); }
  TrackTask LogLanguage(const Track::LanguageArgs&) override { return Answer("language"); }
  // The arguments arrive by reference, so they are copied to outlive the call.
  TrackTask LogDemographic(const Track::DemographicArgs& a) override {
    demographic = a;
    return Answer("demographic");
  }
  TrackTask LogVisit(const Track::VisitArgs&) override { return Answer("visit"); }
  TrackTask LogSession(const Track::SessionArgs&) override { return Answer("session"); }
  TrackTask LogInstall(const Track::InstallArgs&) override { return Answer("install"); }
  TrackTask LogUninstall(const Track::UninstallArgs&) override { return Answer("uninstall"); }
  TrackTask LogAssociate(const Track::AssociateArgs&) override { return Answer("associate"); }
  TrackTask LogMilestone(const Track::MilestoneArgs&) override { return Answer("milestone"); }
  TrackTask LogLevel(const Track::LevelArgs& a) override {
    level = a;
    return Answer("level");
  }
  TrackTask LogMessage(const Track::MessageArgs& a) override {
    message = a;
    return Answer("message");
  }
  TrackTask LogMessageClickSendKey(const Track::MessageClickSendKeyArgs&) override { return Answer("clickSendKey"); }
  TrackTask LogMessageClick(const Track::MessageClickArgs&) override { return Answer("click"); }
  TrackTask LogEconomy(const Track::EconomyArgs& a) override {
    economy = a;
    return Answer("economy");
  }
  TrackTask LogPayment(const Track::PaymentArgs& a) override {
    payment = a;
    return Answer("payment");
  }
  TrackTask LogNumFriends(const Track::NumFriendsArgs&) override { return Answer("LogNumFriends"); }
  TrackTask LogEncryptAssociate(const Track::EncryptAssociateArgs&) override { return Answer("LogEncryptAssociate"); }
  TrackTask LogSocialNetworkTransition(const Track::SocialNetworkTransitionArgs&) override {
    return Answer("LogSocialNetworkTransition");
  }
  TrackTask LogVisitSendKey(const Track::VisitSendKeyArgs&) override { return Answer("LogVisitSendKey"); }
  TrackTask LogPreInstall(const Track::PreInstallArgs&) override { return Answer("LogPreInstall"); }
  TrackTask LogInstallSendKey(const Track::SendKeyInstallArgs&) override { return Answer("LogInstallSendKey"); }
  TrackTask LogPreinstallSendkey(const Track::SendKeyInstallArgs&) override { return Answer("LogPreinstallSendkey"); }
  TrackTask LogUserAgent(const Track::UserAgentArgs&) override { return Answer("LogUserAgent"); }
  TrackTask LogAppFriend(const Track::AppFriendArgs&) override { return Answer("LogAppFriend"); }
  TrackTask LogAuth(const Track::AuthArgs&) override { return Answer("LogAuth"); }
  TrackTask LogMessageSendKey(const Track::MessageSendKeyArgs&) override { return Answer("LogMessageSendKey"); }
  TrackTask LogSocial(const Track::SocialArgs&) override { return Answer("LogSocial"); }
  TrackTask LogGoodsPurchase(const Track::GoodsArgs&) override { return Answer("LogGoodsPurchase"); }
  TrackTask LogGoodsUse(const Track::GoodsArgs&) override { return Answer("LogGoodsUse"); }
  // Goes past Answer, so a batch is not listed in calls and next has no effect on it.
  Track::LogBatchTask LogBatch(const std::vector<Track::TrackCallPtr>&) override {
    return Track::LogBatchTask::FromCanceled();
  }
  std::shared_ptr<const Track::TrackCallFactoryBase> GetTrackCallFactory() const override { return nullptr; }
  // Refreshing gives 6 where the other two give 5, so a test can tell that the adapter forwarded
  // to the refresh.
  std::optional<std::int64_t> AppLoadId() override { return 5; }
  std::optional<std::int64_t> InitializeAppLoadId() override { return 5; }
  std::optional<std::int64_t> RefreshAppLoadId() override { return 6; }
  void Dispose() override {}
  void SendImmediately() override { ++sendImmediately; }
  void PauseBatchers() override {}
  void ResumeBatchers() override {}
};

// Each test gets a new client and recorder, so no next task or recorded argument carries over from
// another test.
class AdapterTest : public ::testing::Test {
 protected:
  std::shared_ptr<Qavix::Qdk::Services::Log::Testing::FakeServiceClient> client =
      std::make_shared<Qavix::Qdk::Services::Log::Testing::FakeServiceClient>();
  std::shared_ptr<RecordingQdkTrackService> track = std::make_shared<RecordingQdkTrackService>();
  // Must stay below client and track: members are built in the order they are declared, and the
  // adapter is given both.
  QdkTrackServiceAdapter adapter{client, track};
};

// The whole text has to be a number that fits an int: 7a fails on its tail, the empty text has no
// digits, and 99999999999 is above 2147483647. Negative numbers pass, so a level text of -1 looks
// the same as a rejected one.
TEST_F(AdapterTest, LevelsThatAreNotNumbersAreSentAsMinusOne) {
  struct Case {
    const char* text;
    int level;
  };
  static constexpr Case cases[] = {{"7", 7}, {"7a", -1}, {"", -1}, {"-3", -3}, {"99999999999", -1}};
  for (const auto& c : cases) {
    // Adds the text to a failure message, since all cases share one expectation line.
    SCOPED_TRACE(c.text);
    adapter.LogLevel(c.text);
    EXPECT_EQ(track->level.level, c.level);
  }
}

// The values tell truncation from other roundings: -2.9 gives -2 where rounding down gives -3, and
// 10.99 gives 10 where rounding to nearest gives 11. Amounts between -1 and 1, here 0.5 and -0.5,
// are sent as 0.
TEST_F(AdapterTest, EconomyAmountsAreTruncatedTowardZero) {
  adapter.LogEconomy(-2.9, "coins", "free_spend", 10.99, 0.5, -0.5, std::nullopt);
  EXPECT_EQ(track->economy.amount1, -2);
  EXPECT_EQ(track->economy.totalAmount, 10);
  EXPECT_EQ(track->economy.amount2, 0);
  EXPECT_EQ(track->economy.amount3, 0);
  EXPECT_EQ(track->economy.currencyFlow, "free_spend");
  adapter.LogPayment("t1", "coins", 100.7, "EUR", 1.99);
  EXPECT_EQ(track->payment.amount1, 100);
  EXPECT_EQ(track->payment.amount2, 1);
  EXPECT_EQ(track->payment.transId, "t1");
  // The call above passes no provider, so this value is filled in by the adapter.
  EXPECT_EQ(track->payment.provider, Track::Provider::Android);
}

// An absent list and an empty one are different here: the adapter must send a list, with nobody in
// it. The ASSERT comes first because the next line dereferences the optional.
TEST_F(AdapterTest, MessagesWithoutASessionHaveNoRecipients) {
  adapter.LogMessage("local_notif", "c:scheduled", std::nullopt,
                     Taxonomy(ParamEnforcer::UseNamedParameters, "game_client"));
  ASSERT_TRUE(track->message.toQidList.has_value());
  EXPECT_TRUE(track->message.toQidList->empty());
  EXPECT_EQ(track->message.status, "c:scheduled");
  EXPECT_EQ(track->message.overrideTaxonomy->Kingdom(), "game_client");
}

TEST_F(AdapterTest, TheSuccessActionRunsOnlyForAnAcceptedRecord) {
  int ran = 0;
  adapter.LogCount("c", 1, std::nullopt, std::nullopt, [&] { ++ran; });
  EXPECT_EQ(ran, 1);
  // Complete but refused, so ran stays at 1. The canceled task after it has no result at all, and
  // the adapter must cope without one.
  track->next = TrackTask::FromResult(TrackResult::Error({}, std::string("refused")));
  adapter.LogCount("c", 1, std::nullopt, std::nullopt, [&] { ++ran; });
  track->next = TrackTask::FromCanceled();
  adapter.LogCount("c", 1, std::nullopt, std::nullopt, [&] { ++ran; });
  EXPECT_EQ(ran, 1);

  // This task is still pending when the adapter returns, so the action has to wait. The last check
  // needs it to have run by the time TrySetResult returns, as nothing is pumped in between.
  Engine::Tasks::TaskCompletionSource<TrackResult> later;
  track->next = later.Task();
  adapter.LogInstall("47", std::nullopt, [&] { ++ran; });
  EXPECT_EQ(ran, 1);
  later.TrySetResult(TrackResult::Success());
  EXPECT_EQ(ran, 2);
}

TEST_F(AdapterTest, DemographicGenderAndTimes) {
  Demographic d;
  d.Gender = "FEMALE";
  d.Country = "DE";
  adapter.LogDemographic(d);
  EXPECT_EQ(track->demographic.gender, Track::Gender::Female);
  EXPECT_EQ(track->demographic.country, "DE");
  // Without a gender the adapter sends Unknown, not the Female of the call before.
  d.Gender = std::nullopt;
  adapter.LogDemographic(d);
  EXPECT_EQ(track->demographic.gender, Track::Gender::Unknown);

  const DateTime t = DateTime::FromParts(2026, 3, 1, 0, 0, 1, 0, DateTime::Kind::Utc);
  const auto point = QdkTrackServiceAdapter::ToTrackTime(t);
  // Midnight UTC on 1 March 2026 is 1772323200 seconds after the Unix epoch, and t is one second
  // later.
  EXPECT_EQ(std::chrono::duration_cast<std::chrono::seconds>(point.time_since_epoch()).count(), 1772323201);
  adapter.SendImmediately();
  EXPECT_EQ(track->sendImmediately, 1);
  EXPECT_EQ(adapter.RefreshAppLoadId(), 6);
}

}  // namespace
}  // namespace Qavix::Metrics::Analytics::Adapters
