/*
 * Exercises the experiment service from the request body to the parsed result, with the fixture's
 * loopback server answering. The usual path is to log in, set an experiment or script a reply,
 * send through the Request helper and look at the result, the sent body or the captured log lines.
 * Errors are told apart at three levels: a call refused before anything is sent, a failure of the
 * whole request, and an error attached to one experiment or event.
 */
#include "sdk/services/vexo/VexoService.h"

#include <gtest/gtest.h>

#include "sdk/foundation/json/Json.h"
#include "sdk/foundation/platform/DeviceInfo.h"
#include "sdk/services/ServicesTestFixture.h"
#include "sdk/services/log/FakeServiceClient.h"
#include "sdk/services/vexo/VexoPackage.h"
#include "sdk/services/vexo/VexoResultLog.h"
#include "support/ResultMatchers.h"

namespace {

using namespace ServicesTest;
using namespace Qavix::Qdk::Services::Vexo;
using Loopback::ServicesReply;
using Qavix::Core::Json::JsonObject;

class VexoServiceTest : public ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    // The remembered hash is static. Left over from another test, it could turn the first full log
    // line into the short one.
    VexoService::ResetPreviousHash();
    // The sink captures this fixture, so TearDown has to clear it before the fixture is destroyed.
    VexoResultLog::SetSink([this](const std::string& line) { logLines.push_back(line); });
    vexo = VexoPackage(*package).Service();
  }
  void TearDown() override {
    VexoResultLog::SetSink(nullptr);
    ServicesFixture::TearDown();
  }

  // Sends the same two attributes every time and names no user, so that tests vary only the
  // experiment list and the environment.
  AssignmentsResult Request(const ExperimentNames& names, VexoEnvironment environment = VexoEnvironment::Production) {
    return Await(vexo->Assignments(names,
                                   {{"request.client.appversion", "1.2.3"}, {"request.custom.countryCode", "DE"}},
                                   std::nullopt, environment, false));
  }

  std::vector<std::string> logLines;
  std::shared_ptr<VexoServiceBase> vexo;
};

TEST_F(VexoServiceTest, RequestBodyMemberByMember) {
  LogIn(1000);
  server.SetExperiment("A", {"on", {}, ""});
  // Empty and missing names are dropped: of "A", "", nullopt and "B" only A and B reach the
  // assignments array. The result is ignored because only the sent body matters here.
  Request(ExperimentNames(
      std::vector<std::optional<std::string>>{std::string("A"), std::string(""), std::nullopt, std::string("B")}));
  auto seen = server.LastRequest();
  ASSERT_TRUE(seen);
  EXPECT_EQ(seen->path, "/optimize/v3/assignments");
  EXPECT_TRUE(seen->HasHeader("Authorization"));
  auto body = Qavix::Core::Json::Deserialize(seen->body);
  ASSERT_TRUE(body.Object());
  std::vector<std::string> keys;
  // Keys are collected in iteration order and compared as a whole list, which pins the member
  // order and also catches extra members.
  for (const auto& [key, value] : *body.Object()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"appId", "clientId", "debug", "qid", "assignments", "environment",
                                            "includeGamewideExperiments", "attributes"}));
  const JsonObject& b = *body.Object();
  EXPECT_EQ(*b.Find("appId")->AsString(), kAppId);
  // The client id is written as a number, while the qid below is a string although it holds only
  // digits.
  EXPECT_EQ(*b.Find("clientId")->AsLong(), static_cast<std::int64_t>(Qavix::Core::Platform::DeviceInfo::ClientId()));
  EXPECT_EQ(*b.Find("debug")->AsBool(), false);
  EXPECT_EQ(*b.Find("qid")->AsString(), "1000");
  EXPECT_EQ(Qavix::Core::Json::Serialize(*b.Find("assignments")), R"([{"experiment":"A"},{"experiment":"B"}])");
  EXPECT_EQ(*b.Find("environment")->AsString(), "production");
  EXPECT_EQ(*b.Find("includeGamewideExperiments")->AsBool(), false);
  EXPECT_EQ(Qavix::Core::Json::Serialize(*b.Find("attributes")),
            R"({"request.client.appversion":"1.2.3","request.custom.countryCode":"DE"})");
}

TEST_F(VexoServiceTest, UnknownEnvironmentIsWrittenAsNull) {
  LogIn();
  // The cast makes a value the writer has no text for. The member must still be present in the
  // body, with null as its value.
  Request(ExperimentNames(std::vector<std::optional<std::string>>{std::string("A")}), static_cast<VexoEnvironment>(9));
  auto body = Qavix::Core::Json::Deserialize(server.LastRequest()->body);
  EXPECT_TRUE(body.Object()->Find("environment")->IsNull());
  Request(ExperimentNames(std::vector<std::optional<std::string>>{std::string("A")}), VexoEnvironment::Development);
  body = Qavix::Core::Json::Deserialize(server.LastRequest()->body);
  EXPECT_EQ(*body.Object()->Find("environment")->AsString(), "development");
}

TEST_F(VexoServiceTest, ReplyGivesVariantsVariablesAndPerExperimentErrors) {
  LogIn();
  // Only Deck is known to the server, so Missing fails by itself while the request as a whole
  // succeeds.
  server.SetExperiment("Deck", {"blue", {{"count", "3"}, {"on", "True"}}, "pay"});
  auto result =
      Request(ExperimentNames(std::vector<std::optional<std::string>>{std::string("Deck"), std::string("Missing")}));
  ASSERT_THAT(result, IsSuccessful());
  const auto& deck = result.Assignments()->at("Deck");
  EXPECT_TRUE(deck.PeekSuccessful());
  EXPECT_EQ(deck.Variant(), "blue");
  EXPECT_EQ(deck.Payload(), "pay");
  EXPECT_EQ(*deck.VariablesMap(), (VexoAssignmentResult::Variables{{"count", "3"}, {"on", "True"}}));
  const auto& missing = result.Assignments()->at("Missing");
  EXPECT_FALSE(missing.PeekSuccessful());
  EXPECT_EQ(missing.ErrorValue(), AssignmentError::ExperimentDoesNotExist);
}

TEST_F(VexoServiceTest, ReplyValuesBecomeTexts) {
  LogIn();
  ServicesReply reply;
  // Variables of other kinds become text: 3 gives "3", true gives "True" and 2.5 gives "2.5",
  // while the null z gets no entry. The closing 5 is no object and must be passed over without
  // spoiling the entries before it.
  reply.body = R"({"data":[{"experiment":"E","variant":"v","variables":{"n":3,"b":true,"d":2.5,"z":null,"s":"x"},)"
               R"("eventPayload":7},{"experiment":"Empty","variant":""},{"experiment":"NoPayload","variant":"v",)"
               R"("eventPayload":""},{"experiment":"Err","error":{"code":"VARIANT_NOT_FOUND","message":"gone"}},)"
               R"({"experiment":"Odd","error":{"code":"NOT_A_CODE","message":"?"}},5]})";
  server.Script("POST", "/optimize/v3/assignments", reply);
  // Results are keyed by the names in the reply, so asking for E alone still yields Empty,
  // NoPayload, Err and Odd.
  auto result = Request(ExperimentNames(std::vector<std::optional<std::string>>{std::string("E")}));
  ASSERT_THAT(result, IsSuccessful());
  const auto& e = result.Assignments()->at("E");
  EXPECT_EQ(*e.VariablesMap(), (VexoAssignmentResult::Variables{{"n", "3"}, {"b", "True"}, {"d", "2.5"}, {"s", "x"}}));
  EXPECT_EQ(e.Payload(), "7");
  // An empty variant is a success that carries no variant, and its variables map is null rather
  // than empty.
  const auto& empty = result.Assignments()->at("Empty");
  EXPECT_TRUE(empty.PeekSuccessful());
  EXPECT_FALSE(empty.Variant().has_value());
  EXPECT_EQ(empty.VariablesMap(), nullptr);
  // An empty payload blanks the variant too, although the reply says "v"; E, whose payload is 7,
  // keeps its data.
  EXPECT_FALSE(result.Assignments()->at("NoPayload").Variant().has_value());
  const auto& err = result.Assignments()->at("Err");
  EXPECT_EQ(err.ErrorValue(), AssignmentError::VariantNotFound);
  EXPECT_EQ(err.ErrorInfo()->Message(), "gone");
  // A code that matches no name falls back to Unknown and the server's message is replaced by a
  // fixed one, whereas the known code above keeps its "gone".
  const auto& odd = result.Assignments()->at("Odd");
  EXPECT_EQ(odd.ErrorValue(), AssignmentError::Unknown);
  EXPECT_EQ(odd.ErrorInfo()->Message(), "Exception parsing error code.");
}

TEST_F(VexoServiceTest, BrokenReplyIsUnexpectedResponse) {
  LogIn();
  // Each body is valid JSON with one thing out of shape: no data, data that is an object and not a
  // list, an entry without an experiment name, and an error without a message. The last two show
  // that one such entry fails the whole reply.
  for (const char* body : {R"({"nodata":1})", R"({"data":{}})", R"({"data":[{"variant":"v"}]})",
                           R"({"data":[{"experiment":"E","error":{"code":"X"}}]})"}) {
    SCOPED_TRACE(body);
    ServicesReply reply;
    reply.body = body;
    server.ScriptOnce("POST", "/optimize/v3/assignments", reply);
    auto result = Request(ExperimentNames(std::vector<std::optional<std::string>>{std::string("E")}));
    ASSERT_THAT(result, FailedWith(VexoServiceError::Unknown));
    EXPECT_EQ(result.ErrorInfo()->Message(), "Unexpected response.");
  }
}

// A malformed number is the client's unreadable reply, a failure like a reply that is no object.
TEST_F(VexoServiceTest, AnUnreadableReplyIsAFailureNotAFault) {
  LogIn();
  // These two give ImplementationError, not the Unknown that a readable object with wrong members
  // gets in the test above.
  for (const char* body : {"[1]", R"({"data":[{"experiment":"E","variant":"v","variables":{"n":1.2.3}}]})"}) {
    SCOPED_TRACE(body);
    ServicesReply reply;
    reply.body = body;
    server.ScriptOnce("POST", "/optimize/v3/assignments", reply);
    auto task = vexo->Assignments(ExperimentNames(std::vector<std::optional<std::string>>{std::string("E")}), {},
                                  std::nullopt, VexoEnvironment::Production, false);
    auto result = Await(task);
    ASSERT_FALSE(task.IsFaulted());
    EXPECT_THAT(result, FailedWith(VexoServiceError::ImplementationError));
  }
}

TEST_F(VexoServiceTest, AClientOfAnotherKindGivesAnUnusableServiceNotAnException) {
  LogIn();
  auto other = std::make_shared<Qavix::Qdk::Services::Log::Testing::FakeServiceClient>();
  // Declared outside the macro so that the service built inside ASSERT_NO_THROW can still be used
  // afterwards.
  std::unique_ptr<VexoService> service;
  ASSERT_NO_THROW(service = std::make_unique<VexoService>(
                      std::static_pointer_cast<Qavix::Qdk::Services::Common::IServiceClient>(other), settings));
  auto result = Await(service->Assignments(ExperimentNames(std::vector<std::optional<std::string>>{std::string("E")}),
                                           {}, std::nullopt, VexoEnvironment::Production, false));
  // The refusal shows only when a call is made, and it must come before anything is sent to the
  // server.
  EXPECT_THAT(result, FailedWith(VexoServiceError::InternalError));
  EXPECT_TRUE(server.Requests().empty());
}

struct FailureCase {
  const char* name;
  int status;
  const char* category;
  const char* message;
  VexoServiceError expected;
};

// The code may sit in either header: the first row matches through the category, the second
// through the message. INVALID_PAYLOAD_ASSIGN has to give the plain InvalidPayload. Headers that
// match nothing give Unknown, while a failure without them gives ImplementationError.
const FailureCase kFailures[] = {
    {"first key of the table wins", 400, "INVALID_PAYLOAD_ASSIGN", "bad", VexoServiceError::InvalidPayload},
    {"qid", 404, "vexo", "QID_NOT_FOUND", VexoServiceError::QidNotFound},
    {"no match", 400, "something.else", "what", VexoServiceError::Unknown},
    {"no headers", 500, "", "", VexoServiceError::ImplementationError},
};

TEST_F(VexoServiceTest, RequestFailuresMapThroughTheErrorTable) {
  LogIn();
  for (const auto& c : kFailures) {
    SCOPED_TRACE(c.name);
    ServicesReply reply;
    reply.status = c.status;
    // An empty category means a reply without either header, not one with empty header values.
    if (*c.category) reply.headers = {{"ERROR-CATEGORY", c.category}, {"ERROR-MESSAGE", c.message}};
    server.ScriptOnce("POST", "/optimize/v3/assignments", reply);
    auto result = Request(ExperimentNames(std::vector<std::optional<std::string>>{std::string("E")}));
    ASSERT_THAT(result, FailedWith(c.expected));
    EXPECT_EQ(result.Assignments(), nullptr);
  }
}

TEST_F(VexoServiceTest, PreconditionsNeedExperimentsAndAMatchingUser) {
  // This call has to stay ahead of LogIn, as it checks the case where nobody is logged in.
  auto noAuth = Request(ExperimentNames(std::vector<std::optional<std::string>>{std::string("E")}));
  EXPECT_THAT(noAuth, FailedWith(VexoServiceError::InternalError));
  LogIn();
  // Here the list itself is absent, not just some names in it, and the message must say which
  // argument was at fault.
  auto noList = Request(std::nullopt);
  EXPECT_THAT(noList, FailedWith(VexoServiceError::InternalError));
  EXPECT_NE(noList.ErrorInfo()->Message().find("experiments"), std::string::npos);
  // Once a user is logged in, naming user 5 explicitly makes the call fail as well.
  auto userWithUserAuth =
      Await(vexo->Assignments(ExperimentNames(std::vector<std::optional<std::string>>{std::string("E")}), {}, Qid(5)));
  EXPECT_THAT(userWithUserAuth, FailedWith(VexoServiceError::InternalError));
  // None of the three calls may reach the server. LogIn leaves no recorded request either, or this
  // check could not hold.
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(VexoServiceTest, RepliesAreLoggedOnceThenShort) {
  LogIn();
  server.SetExperiment("A", {"on", {}, ""});
  const ExperimentNames names(std::vector<std::optional<std::string>>{std::string("A")});
  Request(names);
  // The request in the middle is neither logged nor remembered: the two lines come from the first
  // and third calls, and the third still counts as equal to the first.
  Request(ExperimentNames(
      std::vector<std::optional<std::string>>{std::string(VexoService::DailyChallengeListsExperiment)}));
  Request(names);
  ASSERT_EQ(logLines.size(), 2u);
  EXPECT_EQ(logLines[0].rfind("Vexo Results: {", 0), 0u);
  EXPECT_EQ(logLines[1], "Vexo Results: Same as Previous Result");
  // A new variant changes the reply, so the full text is logged again instead of the short line.
  server.SetExperiment("A", {"off", {}, ""});
  Request(names);
  ASSERT_EQ(logLines.size(), 3u);
  EXPECT_NE(logLines[2].find("\"off\""), std::string::npos);
}

TEST_F(VexoServiceTest, EventsAreSentAndEachReported) {
  LogIn();
  server.SetExperiment("A", {"on", {}, ""});
  // The missing event in the middle is skipped, so A and B are sent side by side. The server knows
  // only A, which makes B fail on its own inside a successful result.
  VexoEvents events(std::vector<std::optional<VexoEvent>>{
      VexoEvent(std::string("A"), VexoEventType::Result, std::string("p"), {{"k", "v"}}), std::nullopt,
      VexoEvent(std::string("B"), VexoEventType::View, std::string("q"), {})});
  auto result = Await(vexo->LogEvents(events, std::nullopt));
  ASSERT_THAT(result, IsSuccessful());
  EXPECT_TRUE(result.LoggedEvents()->at("A").PeekSuccessful());
  EXPECT_EQ(result.LoggedEvents()->at("B").ErrorValue(), LogEventError::ExperimentDoesNotExist);
  auto body = Qavix::Core::Json::Deserialize(server.LastRequest()->body);
  // An event without attributes still writes an empty object, and the event types go out in lower
  // case.
  EXPECT_EQ(Qavix::Core::Json::Serialize(*body.Object()->Find("events")),
            R"([{"experiment":"A","type":"result","eventPayload":"p","attributes":{"k":"v"}},)"
            R"({"experiment":"B","type":"view","eventPayload":"q","attributes":{}}])");
}

}  // namespace
