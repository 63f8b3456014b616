/*
 * Tests VexoManager against a loopback server that hands out scripted experiment assignments. A
 * launch requests the assignments, the reply is announced by a message, and lookups then read
 * variants and variables from it. Replies are scripted before the request that should receive
 * them, and tests wait for the message before reading. The later tests cover the stored CCPA
 * status, the replacement of assignments on resume, and the retry after a failure.
 */
#include "operations/VexoManager.h"

#include "OperationsFixture.h"
#include "operations/VexoExperiments.h"

namespace OperationsTest {
namespace {

// Both the launch request and the daily challenge lists request post to this path, so a scripted
// reply goes to whichever comes first.
constexpr const char* kAssignments = "/optimize/v3/assignments";

class VexoManagerTest : public OperationsFixture {
 protected:
  // Expects exactly one announcement, so a test that launches repeatedly must clear _heard before
  // each call. A failed assertion here leaves only this helper, not the calling test.
  void LaunchUntilExperiments() {
    Launch();
    ASSERT_TRUE(RunUntil([&] { return Heard(SolitaireMessengerEvents::ExperimentsAvailable) == 1; }));
  }
  VexoManager& Vexo() { return *_services->VexoManager(); }
};

// Names are compared as a sequence, so a changed order fails as well. The attributes must match as
// a whole, which means an additional one also has to be added here.
TEST_F(VexoManagerTest, TheRequestNamesThe24ExperimentsInOrderWithTheTwoAttributes) {
  LaunchUntilExperiments();
  auto requests = _server->RequestsTo(kAssignments);
  ASSERT_EQ(requests.size(), 1u);
  json body = json::parse(requests[0].body);
  std::vector<std::string> names;
  for (const auto& entry : body["assignments"]) names.push_back(entry["experiment"].get<std::string>());
  EXPECT_EQ(names, Loopback::GameExperiments::Names());
  // Guards the count separately, because the comparison above would still pass if the request and
  // the expected list shrank together.
  EXPECT_EQ(names.size(), 24u);
  EXPECT_EQ(body["attributes"], (json{{"request.client.appversion", "0.1.0"}, {"request.custom.countryCode", "US"}}));
  EXPECT_TRUE(Vexo().IsExperimentsAvailable());
}

TEST_F(VexoManagerTest, EnabledAndParsingRulesReadTheAssignedVariablesAndVariants) {
  // All assignments are set before the launch because the launch itself requests them. Here there
  // is no "enabled" variable, and the variant alone is enough to count as enabled.
  _server->SetExperiment("Easy_to_Win", {"Variant1", {}, {}});
  _server->SetExperiment("AutoStartAfterWin", {"Variant1", {{"enabled", " False "}}, {}});
  _server->SetExperiment("Tos_PP_Update", {"Variant2", {{"enabled", "TRUE"}}, {}});
  _server->SetExperiment("RewardedInterstitial", {"Variant1", {{"enabled", "yes"}}, {}});
  _server->SetExperiment("HintShuffle_W2E_4", {"holdout", {}, {}});
  _server->SetExperiment("Ruzaruvi_WinOffer", {"Variant3",
                                               {{"blank42", " 42 "},
                                                {"digitsThenLetters", "42abc"},
                                                {"signed", "-7"},
                                                {"big", "99999999999"},
                                                {"float", "2.5e1"},
                                                {"badFloat", "1,5"},
                                                {"flag", " True "},
                                                {"empty", ""}},
                                               {}});
  LaunchUntilExperiments();
  struct Enabled {
    const char* name;
    bool enabled;
  };
  // An "enabled" variable overrides the variant: " False " is trimmed and read without regard to
  // case, "TRUE" enables, and "yes" does not. The "holdout" variant and a name without an
  // assignment are disabled.
  for (Enabled c : {Enabled{"Easy_to_Win", true}, Enabled{"AutoStartAfterWin", false}, Enabled{"Tos_PP_Update", true},
                    Enabled{"RewardedInterstitial", false}, Enabled{"HintShuffle_W2E_4", false},
                    Enabled{"Ruzaruvi_DailyMission", false}, Enabled{"NotRequested", false}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Vexo().IsExperimentEnabled(c.name), c.enabled);
  }
  const std::string offer = "Ruzaruvi_WinOffer";
  struct Int {
    const char* variable;
    int value;
  };
  // The whole text has to be an integer once blanks are trimmed: " 42 " gives 42 but "42abc" gives
  // 0, not 42. 99999999999 does not fit a 32-bit int and also gives 0.
  for (Int c : {Int{"blank42", 42}, Int{"digitsThenLetters", 0}, Int{"signed", -7}, Int{"big", 0}, Int{"empty", 0},
                Int{"missing", 0}}) {
    SCOPED_TRACE(c.variable);
    EXPECT_EQ(Vexo().GetIntVariableValueForExperiment(offer, c.variable), c.value);
  }
  // Exponents are accepted, 2.5e1 being 25, but a decimal comma is not, so "1,5" gives 0 and not
  // 1.
  EXPECT_FLOAT_EQ(Vexo().GetFloatVariableValueForExperiment(offer, "float"), 25.0f);
  EXPECT_FLOAT_EQ(Vexo().GetFloatVariableValueForExperiment(offer, "badFloat"), 0.0f);
  EXPECT_TRUE(Vexo().GetBoolVariableValueForExperiment(offer, "flag"));
  EXPECT_FALSE(Vexo().GetBoolVariableValueForExperiment(offer, "blank42"));
  EXPECT_EQ(Vexo().GetVariantForExperiment(offer), "Variant3");
  EXPECT_EQ(Vexo().GetVariantForExperiment("NotRequested"), "");
  EXPECT_FALSE(Vexo().GetVariableValueForExperiment(offer, "missing").has_value());
  // Only the optional tells an empty variable from a missing one; the integer lookup above answers
  // 0 for both.
  EXPECT_EQ(Vexo().GetVariableValueForExperiment(offer, "empty"), std::optional<std::string>(""));
}

TEST_F(VexoManagerTest, LookupsBeforeAnyReplyGiveTheDefaults) {
  Offline();
  Launch();
  EXPECT_FALSE(Vexo().IsExperimentsAvailable());
  EXPECT_FALSE(Vexo().IsExperimentEnabled("Easy_to_Win"));
  EXPECT_EQ(Vexo().GetVariantForExperiment("Easy_to_Win"), "");
  EXPECT_EQ(Vexo().GetIntVariableValueForExperiment("Easy_to_Win", "x"), 0);
  EXPECT_FALSE(Vexo().GetBoolVariableValueForExperiment("Easy_to_Win", "x"));
}

// Variant names are matched with their case: "OptedOut" stores 3 and blocks the SDK start, while
// "optedout" is unknown, stores 0 and allows it.
TEST_F(VexoManagerTest, TheCcpaVariantIsStoredAndAnnouncedRightBeforeTheExperiments) {
  struct Case {
    const char* variant;
    int stored;
    bool allows;
  };
  for (Case c : {Case{"OptedOut", 3, false}, Case{"optedout", 0, true}, Case{"OptedIn", 2, true},
                 Case{"InCaNoStatus", 1, true}, Case{"control", 0, true}}) {
    SCOPED_TRACE(c.variant);
    _server->SetExperiment("ccpa_all_games", {c.variant, {}, {}});
    _heard.clear();
    LaunchUntilExperiments();
    // The default of -1 separates a status that was never written from a stored 0.
    EXPECT_EQ(Engine::Preferences::GetInt("ccpaOptedOutKey", -1), c.stored);
    EXPECT_EQ(Vexo().CcpaHelper().AllowsSdkInit(), c.allows);
    std::vector<std::string> order;
    // The login message is left out because only the order of the other two is under test.
    for (const auto& m : _heard)
      if (m != SolitaireMessengerEvents::LoginCompleted) order.push_back(m);
    EXPECT_EQ(order, (std::vector<std::string>{"CCPAStatusChanged", "ExperimentsAvailable"}));
    Quit();
    // The next launch starts from the stored status.
    Offline();
    // Offline there is no new reply, so the answer for "OptedOut" can be false only through the
    // status stored by the previous run.
    Launch();
    EXPECT_EQ(Vexo().CcpaHelper().AllowsSdkInit(), c.allows);
    Quit();
    // Points the app back at the loopback server, which the next case needs for its assignments.
    Engine::Settings::Set(AppSettings::ServiceBaseKey, _server->BaseUrl());
  }
}

// The lists assignment comes from a request of its own. The reply after a resume replaces the
// whole set, so the entry is gone until the lists are requested again.
TEST_F(VexoManagerTest, AResumeReplacesTheAssignmentsAndDropsTheListsEntry) {
  LaunchUntilExperiments();
  Vexo().RequestDailyChallengeListsExperiments();
  ASSERT_TRUE(RunUntil([&] { return Heard(SolitaireMessengerEvents::DailyChallengeListsExperimentsAvailable) == 1; }));
  EXPECT_TRUE(Vexo().HasVariableValueForExperiment(VexoExperiments::DailyChallengeLists, "january"));
  _services->OnApplicationPause(true);
  _services->OnApplicationPause(false);
  // The count is two because the launch already announced once; waiting for one would pass before
  // the new reply.
  ASSERT_TRUE(RunUntil([&] { return Heard(SolitaireMessengerEvents::ExperimentsAvailable) == 2; }));
  EXPECT_FALSE(Vexo().HasVariableValueForExperiment(VexoExperiments::DailyChallengeLists, "january"));
}

TEST_F(VexoManagerTest, FailedRequestsSendOneErrorEachAndOneRetry) {
  Loopback::ServicesReply broken;
  broken.status = 500;
  broken.body = "{}";
  // Two single-use failures: one for the launch request and one for the resume. The third request
  // gets the normal reply.
  _server->ScriptOnce("POST", kAssignments, broken);
  _server->ScriptOnce("POST", kAssignments, broken);
  Launch();
  ASSERT_TRUE(AwaitRequests(kAssignments, 1));
  // Waits until the retry is registered, so that the resume falls within its waiting time.
  ASSERT_TRUE(RunUntil([&] { return OperationServiceUtils::ActiveRequests().count("requestExperiments") == 1; }));
  // A resume within the wait fails as well; its retry is dropped.
  _services->OnApplicationPause(false);
  ASSERT_TRUE(AwaitRequests(kAssignments, 2));
  ASSERT_TRUE(RunUntil([&] { return QueuedWithCounter("errors").size() == 2; }));
  auto errors = QueuedWithCounter("errors");
  EXPECT_EQ(errors[0].Text("kingdom"), "vexo");
  EXPECT_EQ(errors[0].Text("phylum"), "GetVexoOperation");
  EXPECT_EQ(errors[0].Text("class"), "requestDidFailWithError");
  EXPECT_EQ(Heard(SolitaireMessengerEvents::ExperimentsAvailable), 0);
  // Lets the retry become due. Three requests are then expected, two failures and one retry; a
  // retry for each failure would make four.
  RunFor(10.5f);
  ASSERT_TRUE(RunUntil([&] { return Heard(SolitaireMessengerEvents::ExperimentsAvailable) == 1; }));
  EXPECT_EQ(_server->RequestsTo(kAssignments).size(), 3u) << "one retry for two failures";
}

TEST_F(VexoManagerTest, AFailedListsRequestAnnouncesTheFailure) {
  LaunchUntilExperiments();
  Loopback::ServicesReply broken;
  broken.status = 500;
  broken.body = "{}";
  // Scripted only after the launch has its experiments, since the launch request would otherwise
  // use up the failure.
  _server->ScriptOnce("POST", kAssignments, broken);
  Vexo().RequestDailyChallengeListsExperiments();
  ASSERT_TRUE(RunUntil([&] { return Heard(SolitaireMessengerEvents::VexoRequestFailed) == 1; }));
  // The lists retry is registered under its own name, separate from "requestExperiments", and
  // later ends in the usual lists announcement.
  EXPECT_EQ(OperationServiceUtils::ActiveRequests().count("requestDailyChallengeListExperiments"), 1u);
  RunFor(10.5f);
  ASSERT_TRUE(RunUntil([&] { return Heard(SolitaireMessengerEvents::DailyChallengeListsExperimentsAvailable) == 1; }));
}

}  // namespace
}  // namespace OperationsTest
