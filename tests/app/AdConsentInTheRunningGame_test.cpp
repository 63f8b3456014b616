// The player's ad consent in the running game reaches the ads mediation SDK and the extra ad networks:
// the answer given on the menu's notice, and the stored answer once the ads SDK has started.

#include "engine/platform/AdNetworkSdks.h"
#include "engine/platform/AdsMediationSdk.h"
#include "engine/prefs/Preferences.h"

#include "tests/app/RunningGameOnServices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class AdConsentInTheRunningGameTest : public RunningGameOnServicesTest {
 protected:
  const char* FolderPrefix() const override { return "ad-consent-running-game-test"; }

  void SetUp() override {
    RunningGameOnServicesTest::SetUp();
    Engine::AdsMediationSdk::Reset();
    Engine::AdNetworkSdks::Reset();
  }

  static int Count(const std::vector<std::string>& calls, const std::string& call) {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
  }
  void AskForConsent() {
    server.SetExperiment("Ruzaruvi_GDPR_AdsConsent_Dialog_FIXED", {"Variant1", {{"cooldownSeconds", "86400"}}, ""});
    server.SetExperiment("allgames_ad_consent",
                         {"general_ad_consent_policy_v1", {{"showDialog", "true"}, {"policyVersion", "2"}}, ""});
  }
};

// A New game tap while the notice is on screen is the player's consent: the mediated partners get it
// as the extra networks do.
TEST_F(AdConsentInTheRunningGameTest, TheAnswerOnTheMenusNoticeReachesTheMediationSdkAndTheNetworks) {
  AskForConsent();
  LaunchOnServices(SeenPrefs());
  Play(Ready + "tap " + Bar + "Play\nuntil active " + Menu + "AdConsentNotice\nwait 0.6\n");
  EXPECT_EQ(Count(Engine::AdsMediationSdk::Calls(), "GrantConsent"), 0) << "nothing was answered yet";
  Play("tap " + Menu + "NewGame\nwait 1\n");
  EXPECT_EQ(Engine::Preferences::GetInt("AdConsentUserProvidedConsent", -1), 1);
  EXPECT_EQ(Count(Engine::AdsMediationSdk::Calls(), "GrantConsent"), 1) << Lines(Engine::AdsMediationSdk::Calls());
  EXPECT_EQ(Count(Engine::AdsMediationSdk::Calls(), "RevokeConsent"), 0);
  EXPECT_TRUE(Engine::AdsMediationSdk::ConsentGranted());
  EXPECT_EQ(Count(Engine::AdNetworkSdks::Calls(), "AdConsentHelper.updateAdConsent true"), 1)
      << Lines(Engine::AdNetworkSdks::Calls());
}

// A later start passes the stored answer to both once the ads SDK is up; without one, neither hears of it.
struct StoredCase {
  int stored;
  const char* mediation;
  const char* networks;
};

class AdConsentStoredTest : public AdConsentInTheRunningGameTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(AdConsentStoredTest, TheStoredAnswerReachesBothWhenTheAdsSdkStarts) {
  const StoredCase& c = GetParam();
  LaunchOnServices(SeenPrefs({{"AdConsentUserProvidedConsent", c.stored}}));
  Play(Ready);
  ASSERT_TRUE(Engine::AdsMediationSdk::IsInitialized());
  const std::vector<std::string>& mediation = Engine::AdsMediationSdk::Calls();
  const std::vector<std::string>& networks = Engine::AdNetworkSdks::Calls();
  const int consentCalls = Count(mediation, "GrantConsent") + Count(mediation, "RevokeConsent");
  if (c.mediation == nullptr) {
    EXPECT_EQ(consentCalls, 0) << Lines(mediation);
    EXPECT_EQ(Engine::AdNetworkSdks::AdConsent(), -1);
    return;
  }
  EXPECT_EQ(Count(mediation, c.mediation), 1) << Lines(mediation);
  EXPECT_EQ(consentCalls, 1);
  EXPECT_EQ(Engine::AdsMediationSdk::ConsentGranted(), c.stored == 1);
  EXPECT_EQ(Count(networks, c.networks), 1) << Lines(networks);
}

INSTANTIATE_TEST_SUITE_P(Answers, AdConsentStoredTest,
                         ::testing::Values(StoredCase{1, "GrantConsent", "AdConsentHelper.updateAdConsent true"},
                                           StoredCase{0, "RevokeConsent", "AdConsentHelper.updateAdConsent false"},
                                           StoredCase{-1, nullptr, nullptr}),
                         [](const ::testing::TestParamInfo<StoredCase>& info) {
                           return info.param.stored == 1   ? std::string("Granted")
                                  : info.param.stored == 0 ? std::string("Denied")
                                                           : std::string("NeverAnswered");
                         });

}  // namespace
