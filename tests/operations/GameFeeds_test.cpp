/*
 * Checks that the hint and shuffle aids and the daily challenge can read the experiments of the
 * running app, and that both lose access when it quits.
 */
#include "operations/AidsRemoteConfigFeed.h"

#include "OperationsFixture.h"
#include "core/aids/AidsRemoteConfig.h"
#include "operations/IDailyChallengeOperations.h"

namespace OperationsTest {
namespace {

class GameFeedsTest : public OperationsFixture {};

TEST_F(GameFeedsTest, TheAidsAndTheDailyChallengeReadTheExperimentsOfTheRootWhileItExists) {
  // Variables travel as text. The aids' integer getter turns "3" into 3, while the daily challenge
  // below gets its value back as text.
  _server->SetExperiment("HintShuffle_W2E_4", {"Variant1", {{"enabled", "true"}, {"hintGift", "3"}}, {}});
  _server->SetExperiment("Ruzaruvi_DailyChallenge", {"Variant1", {{"ActiveDayId", "20261229"}}, {}});
  EXPECT_FALSE(AidsRemoteConfig::IsExperimentsAvailable());
  Launch();
  ASSERT_TRUE(RunUntil([&] { return Heard(SolitaireMessengerEvents::ExperimentsAvailable) == 1; }));

  EXPECT_TRUE(AidsRemoteConfig::IsExperimentsAvailable());
  EXPECT_TRUE(AidsRemoteConfig::IsExperimentEnabled("HintShuffle_W2E_4"));
  EXPECT_EQ(AidsRemoteConfig::GetIntVariableValueForExperiment("HintShuffle_W2E_4", "hintGift"), 3);
  EXPECT_FALSE(AidsRemoteConfig::GetVariableValueForExperiment("HintShuffle_W2E_4", "missing").has_value());

  IDailyChallengeOperations* daily = IDailyChallengeOperations::Installed();
  ASSERT_NE(daily, nullptr);
  EXPECT_NE(daily->WebClient(), nullptr);
  // The test scripts no interval, so only the lower bound is checked: a value below 1 second would
  // let retries follow each other without a pause.
  EXPECT_GE(daily->RetryIntervalSeconds(), 1);
  EXPECT_EQ(daily->GetVariableValueForExperiment("Ruzaruvi_DailyChallenge", "ActiveDayId"),
            std::optional<std::string>("20261229"));

  // Gone with the root: nothing reads a released experiment client.
  Quit();
  EXPECT_EQ(IDailyChallengeOperations::Installed(), nullptr);
  EXPECT_FALSE(AidsRemoteConfig::IsExperimentsAvailable());
}

}  // namespace
}  // namespace OperationsTest
