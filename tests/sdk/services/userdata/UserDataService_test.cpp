/*
 * Drives the user data service against the fixture's loopback server and checks both directions:
 * the path and JSON text that calls send, and the results that replies turn into. Each test logs
 * in first, prepares the server's answer where it matters, makes the call and then looks at the
 * result or the recorded request. An unreadable reply and a timeout must both arrive as a failed
 * result with "Internal error.", while the task itself does not fault.
 */
#include "sdk/services/userdata/UserDataService.h"

#include <gtest/gtest.h>

#include "engine/tasks/ManualClock.h"
#include "sdk/foundation/json/Json.h"
#include "sdk/foundation/tasks/TaskUtil.h"
#include "sdk/foundation/threading/ManualThreadDispatcher.h"
#include "sdk/services/ServicesTestFixture.h"
#include "sdk/services/userdata/UserDataPackage.h"
#include "support/ResultMatchers.h"

namespace {

using namespace ServicesTest;
using namespace Qavix::Qdk::Services::UserData;
using Loopback::ServicesReply;

class UserDataServiceTest : public ServicesFixture {
 protected:
  // The base set-up has to come first, since the service is built from the fixture's package.
  void SetUp() override {
    ServicesFixture::SetUp();
    userData = UserDataPackage(*package).Service();
  }

  // Call it only after a request has reached the server, because the last request is dereferenced
  // without a check.
  std::string LastBody() { return server.LastRequest()->body; }

  std::shared_ptr<UserDataServiceBase> userData;
};

TEST_F(UserDataServiceTest, PrivacyStatusQuery) {
  LogIn(1000);
  server.SetUserAttribute(1000, kAppId, "gdpr_request_status.status", "delete");
  server.SetUserAttribute(1000, kAppId, "gdpr_request_status.compliance_type", "COPPA");
  auto result = Await(userData->GetUserAttributesV2(
      {kAppId}, {"gdpr_request_status.compliance_type", "gdpr_request_status.status"}, {Qid(1000)}));
  ASSERT_THAT(result, IsSuccessful());
  auto seen = server.LastRequest();
  EXPECT_EQ(seen->path, "/userdata/getUserAttributesV2");
  EXPECT_EQ(seen->method, "POST");
  EXPECT_TRUE(seen->HasHeader("Authorization"));
  // Compared as exact text, so the order of members and attribute names counts as much as their
  // values.
  EXPECT_EQ(seen->body, std::string(R"({"appIds":[")") + kAppId +
                            R"("],"userAttrs":["gdpr_request_status.compliance_type","gdpr_request_status.status"],)"
                            R"("qids":["1000"]})");
  // The reply nests user id, then app id, then attribute name; each level is checked to be an
  // object before it is searched.
  const auto* perUser = result.Results()->Find("1000");
  ASSERT_TRUE(perUser && perUser->Object());
  const auto* perApp = perUser->Object()->Find(kAppId);
  ASSERT_TRUE(perApp && perApp->Object());
  EXPECT_EQ(*perApp->Object()->Find("gdpr_request_status.status")->AsString(), "delete");
  EXPECT_EQ(*perApp->Object()->Find("gdpr_request_status.compliance_type")->AsString(), "COPPA");
}

// One call with the request it must produce. A null body skips the text comparison and leaves only
// the path checked.
struct BodyCase {
  const char* name;
  // Holding the call as a function lets the table be built first and each call run later, under
  // its own trace name.
  std::function<UserDataServiceBase::Task(UserDataServiceBase&)> call;
  const char* path;
  const char* body;
};

TEST_F(UserDataServiceTest, CallsWriteTheirMembersInOrder) {
  LogIn();
  using S = Qavix::Core::Util::Snid;
  const std::string app = kAppId;
  // For GetLevel the closing true writes app id "-2" in place of kAppId. GetActiveFriends keeps
  // the real id in spite of the same flag, which is checked after the loop.
  const std::vector<BodyCase> cases = {
      {"network level", [](auto& u) { return u.GetLevel(S::QisGameAccount, Qid(5), true); }, "/userdata/getLevel",
       R"({"appId":"-2","snid":"47","qid":"5"})"},
      {"app level", [](auto& u) { return u.GetVisit(S::Facebook, Qid(6), false); }, "/userdata/getVisit", nullptr},
      {"active friends keep the app id", [](auto& u) { return u.GetActiveFriends(S::QisGameAccount, Qid(5), true); },
       "/userdata/getActiveFriends", nullptr},
      {"invite without experiment or other apps",
       [](auto& u) {
         // The empty experiment name and the empty list of other apps leave no member in the body,
         // whereas the empty neighbors list is still written as [].
         return u.GetOptimalInviteRecipients(S::QisGameAccount, Qid(5), {Qid(7)}, {},
                                             UserDataServiceBase::RankType::SGASN_INVITE_LAPSED,
                                             std::vector<std::string>{}, 3, "", 2, true);
       },
       "/userdata/getOptimalInviteRecipients",
       R"({"appId":"-2","bucketSize":3,"snid":"47","version":2,"qid":"5","type":"SGASN_INVITE_LAPSED",)"
       R"("friends":["7"],"neighbors":[]})"},
      {"friends by app",
       [](auto& u) {
         // App lists are joined with commas into one string, so "a" and "b" become "a,b", but the
         // user ids stay a JSON array of strings.
         return u.GetFriendsByApp({"a", "b"}, {"c"}, S::Facebook, {Qid(1), Qid(2)});
       },
       "/userdata/getFriendsByApp", R"({"excludedApps":"c","includedApps":"a,b","snid":"1","qids":["1","2"]})"},
      {"achievement update",
       [](auto& u) { return u.UpdateAchievement(S::QisGameAccount, Qid(5), "ach", true, -2, true); },
       "/userdata/updateAchievement",
       R"({"achievement":"ach","add":true,"appId":"-2","delta":-2,"snid":"47","qid":"5"})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto result = Await(c.call(*userData));
    EXPECT_THAT(result, IsSuccessful());
    EXPECT_EQ(server.LastRequest()->path, c.path);
    if (c.body) { EXPECT_EQ(LastBody(), c.body); }
  }
  // The rows with a null body get their app id checked here. Requests are found by path because
  // later calls have replaced the last one. Serialize keeps the quotes, hence the quoted
  // expectation.
  EXPECT_EQ(
      Qavix::Core::Json::Serialize(
          *Qavix::Core::Json::Deserialize(server.RequestsTo("/userdata/getVisit")[0].body).Object()->Find("appId")),
      "\"" + app + "\"");
  EXPECT_EQ(*Qavix::Core::Json::Deserialize(server.RequestsTo("/userdata/getActiveFriends")[0].body)
                 .Object()
                 ->Find("appId")
                 ->AsString(),
            app);
}

// Every reply that cannot be read fails the same way; a malformed number once faulted the task instead.
TEST_F(UserDataServiceTest, AnUnreadableReplyIsAnInternalError) {
  LogIn();
  // Three kinds of unreadable reply: an array where an object is expected, a number with two
  // points, and an integer near 1e20, beyond the 64-bit range.
  for (const char* body : {"[1]", R"({"level":1.2.3})", R"({"level":99999999999999999999})"}) {
    SCOPED_TRACE(body);
    ServicesReply reply;
    reply.body = body;
    server.ScriptOnce("POST", "/userdata/getLevel", reply);
    // The task is kept in a variable so that its fault state can be checked apart from the result
    // it carries.
    auto task = userData->GetLevel(Qavix::Core::Util::Snid::QisGameAccount, Qid(1), false);
    auto result = Await(task);
    ASSERT_FALSE(task.IsFaulted());
    ASSERT_THAT(result, ::testing::Not(IsSuccessful()));
    EXPECT_EQ(result.ErrorInfo()->Message(), "Internal error.");
    EXPECT_EQ(result.Results(), nullptr);
    ASSERT_NE(result.ErrorInfo()->InnerError(), nullptr);
  }
}

TEST_F(UserDataServiceTest, TimeOutIsAFailedResultNotAFault) {
  Engine::Tasks::ManualClock clock;
  // The task utilities and the dispatcher share this manual clock, so the timeout can elapse
  // without any real waiting.
  Qavix::Core::Tasks::TaskUtil::SetClock(&clock);
  auto dispatcher = std::make_shared<Qavix::Core::Threading::ManualThreadDispatcher>(false, &clock);
  settings->SetThreadDispatcher(dispatcher);
  LogIn();
  ServicesReply hang;
  hang.hang = true;
  server.Script("POST", "/userdata/getLevel", hang);
  auto task = userData->GetLevel(Qavix::Core::Util::Snid::QisGameAccount, Qid(1), false);
  // Waits in real time until the request is under way, so that the ten seconds below count against
  // a pending call.
  ASSERT_TRUE(server.Http().WaitForRequests(1, std::chrono::seconds(10)));
  clock.Advance(std::chrono::seconds(10));
  // Queued work runs here on the test's own thread, and the task must be complete right afterwards
  // without an Await.
  dispatcher->ProcessQueue();
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_FALSE(task.IsFaulted());
  EXPECT_EQ(task.Result().ErrorInfo()->Message(), "Internal error.");
  // The hanging reply is let go and the web work joined before the clock is withdrawn. The clock
  // is a local of this test, so nothing may still use it after the function returns, and the
  // static settings must not keep a pointer to it.
  server.ReleaseHangs();
  web->JoinAll();
  Qavix::Core::Tasks::TaskUtil::SetClock(nullptr);
  Qavix::Core::Tasks::TaskUtil::SetCachedThreadDispatcher(nullptr);
  settings->SetThreadDispatcher(nullptr);
}

}  // namespace
