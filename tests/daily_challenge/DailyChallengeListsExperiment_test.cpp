/*
 * Runs the lists experiment from end to end: a loopback server offers it, a signed-in client
 * fetches it, and the coordinator deals from it. The test itself carries the variables between the
 * two halves, copying them from the finished response into the fixture's operations data. The
 * session must be set before the request, and the variables must be in place before the
 * coordinator is built and told that they are available.
 */
#include "daily_challenge/DailyChallengeCoordinator.h"

#include "core/platform/SolitairePlayerPrefsKeys.h"
#include "engine/prefs/Preferences.h"
#include "sdk/foundation/net/EngineWebClient.h"
#include "sdk/foundation/net/NetSettings.h"
#include "sdk/services/common/ServicesCommonPackage.h"
#include "sdk/services/vexo/VexoPackage.h"
#include "tests/daily_challenge/DailyChallengeTestSupport.h"
#include "tests/sdk/foundation/net/NetTestSupport.h"
#include "tools/loopback/ServicesServer.h"

#include <gtest/gtest.h>
#include "support/ResultMatchers.h"

namespace {

using namespace Qavix::Qdk::Services;

// The road the operations side feeds: the lists experiment fetched from the loopback services by
// the experiment service, its variables handed to the coordinator through the operations seam.
TEST_F(DailyChallengeTest, TheListsExperimentFromTheServicesDealsEveryDay) {
  Loopback::ServicesServer server;
  ASSERT_TRUE(server.Start());
  server.SetExperiment(Loopback::TimeService::ListsExperiment, Loopback::TimeService::ListsExperimentConfig());
  // Declared ahead of the web client and the package, so both of those are destroyed before the
  // frame stepper and the queue.
  NetTest::FrameStepper frames;
  NetTest::CompletionQueue completions;
  auto web =
      std::make_shared<Qavix::Core::Net::EngineWebClient>(std::make_shared<Qavix::Core::Net::NetSettings>(), nullptr);
  Common::ServicesCommonPackage common(web, std::make_shared<Common::ServicesSettings>(
                                                std::string("ruzaruvi-loopback"), server.BaseUrl(), 10.0f, true, 512u));
  // One id serves the session, its text form and the token, so all three name the same player.
  const std::int64_t qid = 1000;
  auto session = std::make_shared<Common::ServiceSession>(
      std::nullopt, Common::Qid(qid), Qavix::Core::Util::Snid::QisGameAccount, Common::Snuid(std::to_string(qid)));
  // The same instant goes into the token and, counted in seconds from the Unix epoch, into the
  // session, so the two agree on the expiry.
  const std::int64_t expiry = UnixTime(2100, 1, 1);
  session->SetToken(server.IssueToken(qid, expiry),
                    Qavix::Core::Util::DateTime::UnixEpoch().AddSeconds(static_cast<double>(expiry)));
  common.Client()->SetSession(session);

  auto assignments = Vexo::VexoPackage(common).Service()->Assignments(
      Vexo::ExperimentNames(
          std::vector<std::optional<std::string>>{std::string(DailyChallengeCoordinator::ListsExperiment)}),
      {}, std::nullopt);
  // The request finishes only while frames are stepped, so the result is read after this wait.
  ASSERT_TRUE(NetTest::StepUntil(frames, completions, [&] { return assignments.IsCompleted(); }));
  const auto result = assignments.Result();
  ASSERT_THAT(result, IsSuccessful()) << result.ToString();
  const auto& variables = result.Assignments()->at(DailyChallengeCoordinator::ListsExperiment).VariablesMap();
  // Each variable is filed under the coordinator's own experiment name, the key also used for the
  // request and the lookup above.
  for (const auto& [name, text] : *variables) {
    operations->experiments[DailyChallengeCoordinator::ListsExperiment][name] = text;
  }

  DailyChallengeCoordinator& daily = Build();
  SolitaireMessenger::Broadcast<>("DailyChallengeListsExperimentsAvailable");
  for (int month = 1; month <= 12; ++month) {
    SCOPED_TRACE(month);
    EXPECT_TRUE(daily.HasUsableList(month));
  }
  // The digits of the negative seed spell 2024-02-29, a leap day. A count of 52 would not show
  // where the deck came from, so the stored backup is also compared with the server's line for
  // month 2, day 29.
  EXPECT_EQ(daily.GetDeckFromSeed(-20240229).size(), 52u);
  EXPECT_EQ(Engine::Preferences::GetString(SolitairePlayerPrefsKeys::DailyChallengeBackupList),
            Loopback::TimeService::DealLine(2, 29));
  server.Stop();
}

}  // namespace
