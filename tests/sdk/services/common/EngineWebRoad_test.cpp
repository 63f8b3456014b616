/*
 * Runs two service calls over real HTTP where the second builds on the first: creating an identity
 * gives a player id and a token, these go into a session on the shared client, and the experiment
 * request is then made with it. The test drives both calls itself, as StepUntil steps frames and
 * completions until the task is done.
 */
#include "sdk/services/common/ServicesCommonPackage.h"

#include <gtest/gtest.h>

#include "sdk/foundation/net/EngineWebClient.h"
#include "sdk/foundation/net/NetSettings.h"
#include "sdk/foundation/net/NetTestSupport.h"
#include "sdk/services/identity/IdentityPackage.h"
#include "sdk/services/vexo/VexoPackage.h"
#include "support/ResultMatchers.h"
#include "tools/loopback/ServicesServer.h"

namespace {

using namespace Qavix::Qdk::Services;
using Qavix::Core::Util::DateTime;

// The game's own road: the engine web client (libcurl, frame-stepped attempts, completions on the
// thread that pumps them) under the service client, against the loopback services.
TEST(EngineWebRoadTest, LoginThenExperimentsThroughTheEngineWebClient) {
  Loopback::ServicesServer server;
  ASSERT_TRUE(server.Start());
  // Set up before any request: variant gold with one variable, price 20, which the last checks
  // look for.
  server.SetExperiment("Ruzaruvi_Deck", {"gold", {{"price", "20"}}, ""});
  NetTest::FrameStepper frames;
  NetTest::CompletionQueue completions;
  auto web =
      std::make_shared<Qavix::Core::Net::EngineWebClient>(std::make_shared<Qavix::Core::Net::NetSettings>(), nullptr);
  auto settings =
      std::make_shared<Common::ServicesSettings>(std::string("ruzaruvi-loopback"), server.BaseUrl(), 10.0f, true, 512u);
  Common::ServicesCommonPackage common(web, settings);

  auto created = Identity::IdentityPackage(common).Service()->Create(nullptr, std::string("en_US"), std::nullopt,
                                                                     std::nullopt, nullptr);
  ASSERT_TRUE(NetTest::StepUntil(frames, completions, [&] { return created.IsCompleted(); }));
  const auto account = created.Result();
  // Has to stop the test on failure, since SuccessValue is read next.
  ASSERT_THAT(account, IsSuccessful()) << account.ToString();
  const auto& value = account.SuccessValue();

  const auto pid = value->GameAccountValue->PlayerId;
  auto session = std::make_shared<Common::ServiceSession>(
      std::nullopt, pid.ToQid(), Qavix::Core::Util::Snid::QisGameAccount, Common::Snuid(pid.ToString()));
  session->SetToken(value->QisTokenValue->Token, value->QisTokenValue->ExpiresAt);
  session->SetPlayerId(pid);
  // Has to come before the assignments request, which goes through a package over the same client.
  common.Client()->SetSession(session);

  auto assignments = Vexo::VexoPackage(common).Service()->Assignments(
      Vexo::ExperimentNames(std::vector<std::optional<std::string>>{std::string("Ruzaruvi_Deck")}),
      {{"request.client.appversion", "1.0"}}, std::nullopt);
  ASSERT_TRUE(NetTest::StepUntil(frames, completions, [&] { return assignments.IsCompleted(); }));
  const auto result = assignments.Result();
  ASSERT_THAT(result, IsSuccessful()) << result.ToString();
  EXPECT_EQ(result.Assignments()->at("Ruzaruvi_Deck").Variant(), "gold");
  EXPECT_EQ(result.Assignments()->at("Ruzaruvi_Deck").VariablesMap()->at("price"), "20");
  // The assignments request is the last one the server got, so this header belongs to the call
  // made with the session.
  EXPECT_EQ(server.LastRequest()->Header("network-id"), "47");
  server.Stop();
}

}  // namespace
