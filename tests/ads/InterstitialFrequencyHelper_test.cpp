#include "ads/InterstitialFrequencyHelper.h"

#include "ads/FrequencyData.h"
#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "engine/platform/AdsMediationSdk.h"
#include "engine/random/Random.h"
#include "engine/runtime/GameObject.h"
#include "tests/ads/AdsTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Events = SolitaireMessengerEvents;

class InterstitialFrequencyHelperTest : public AdsTest {
 protected:
  InterstitialFrequencyHelper& Pacing(const std::string& frequency, int day = 0) {
    operations->daysSinceInstall = day;
    if (!frequency.empty()) { operations->variables[InterstitialFrequencyHelper::Experiment]["frequency"] = frequency; }
    Engine::GameObject* object = Engine::GameObject::Create("Pacing");
    InterstitialFrequencyHelper* helper = object->AddComponent<InterstitialFrequencyHelper>();
    app.Step();
    SolitaireMessenger::Broadcast<>(Events::ExperimentsAvailable);
    return *helper;
  }
};

struct Rule {
  const char* name;
  const char* frequency;
  int day;
  int starts;
  int expectedShows;
};

TEST_F(InterstitialFrequencyHelperTest, ReadyStartsFollowTheRuleOfTheInstallDay) {
  const Rule rules[] = {
      {"ad 0 of 2: never", R"({"frequency":[{"ad":0,"game":2}]})", 0, 40, 0},
      {"ad 2 of 2: always", R"({"frequency":[{"ad":2,"game":2}]})", 0, 40, 40},
      {"day 5 with three rules: always", R"({"frequency":[{"ad":0,"game":2},{"ad":0,"game":2},{"ad":0,"game":2}]})", 5,
       40, 40},
      {"no frequency text: always", "", 0, 40, 40},
      {"the second day's rule", R"({"frequency":[{"ad":0,"game":1},{"ad":1,"game":4}]})", 1, 40, 10},
      {"a missing key reads as 0", R"({"frequency":[{"game":3}]})", 0, 30, 0},
  };
  for (const Rule& rule : rules) {
    SCOPED_TRACE(rule.name);
    InterstitialFrequencyHelper& pacing = Pacing(rule.frequency, rule.day);
    int shows = 0;
    for (int i = 0; i < rule.starts; ++i) { shows += pacing.ShouldShowInterstitial(true) ? 1 : 0; }
    EXPECT_EQ(shows, rule.expectedShows);
    operations->variables.clear();
  }
}

// One of three, by coin toss: each window of three ready starts shows exactly one, on the first
// start half the time, else on the second half the time, else surely on the third.
TEST_F(InterstitialFrequencyHelperTest, OneOfThreeShowsExactlyOncePerWindowAtEveryPlaceInIt) {
  InterstitialFrequencyHelper& pacing = Pacing(R"({"frequency":[{"ad":1,"game":3}]})");
  Engine::Random::InitState(12345);
  int atPlace[3] = {0, 0, 0};
  const int windows = 3000;
  for (int window = 0; window < windows; ++window) {
    int shows = 0;
    for (int place = 0; place < 3; ++place) {
      if (pacing.ShouldShowInterstitial(true)) {
        ++shows;
        ++atPlace[place];
      }
    }
    ASSERT_EQ(shows, 1) << "window " << window;
  }
  EXPECT_NEAR(atPlace[0] / double(windows), 0.5, 0.04);
  EXPECT_NEAR(atPlace[1] / double(windows), 0.25, 0.04);
  EXPECT_NEAR(atPlace[2] / double(windows), 0.25, 0.04);
}

TEST_F(InterstitialFrequencyHelperTest, AStartWithoutALoadedInterstitialUsesItsSlot) {
  InterstitialFrequencyHelper& pacing = Pacing(R"({"frequency":[{"ad":1,"game":2}]})");
  pacing.RandomSource = [] { return 0.0f; };           // tails: never shows on a toss
  EXPECT_FALSE(pacing.ShouldShowInterstitial(true));   // tails
  EXPECT_FALSE(pacing.ShouldShowInterstitial(false));  // nothing loaded: the window ends below its quota
  EXPECT_FALSE(pacing.ShouldShowInterstitial(true));   // a new window, tails
  EXPECT_TRUE(pacing.ShouldShowInterstitial(true));    // the quota can no longer wait
  EXPECT_EQ(pacing.CurrentAskedAmount(), 2);
  EXPECT_EQ(pacing.CurrentWatchedAmount(), 1);
}

TEST_F(InterstitialFrequencyHelperTest, AnUnreadableOrEmptyTextKeepsThePreviousRules) {
  InterstitialFrequencyHelper& pacing = Pacing(R"({"frequency":[{"ad":0,"game":2}]})");
  for (const char* text : {"", "not json", R"({"frequency":[{"ad":"x","game":2}]})", R"({"frequency":3})"}) {
    SCOPED_TRACE(text);
    operations->variables[InterstitialFrequencyHelper::Experiment]["frequency"] = text;
    SolitaireMessenger::Broadcast<>(Events::ExperimentsAvailable);
    ASSERT_TRUE(pacing.FrequencyList().has_value());
    ASSERT_EQ(pacing.FrequencyList()->size(), 1u);
    EXPECT_FALSE(pacing.ShouldShowInterstitial(true));
  }
}

// Through the ad service: many game starts with an interstitial always ready (each shown one is
// replaced before the next start) follow the pacing of one in three.
TEST_F(InterstitialFrequencyHelperTest, TheAdServiceShowsOneInterstitialPerWindowOverManyGameStarts) {
  operations->variables[InterstitialFrequencyHelper::Experiment]["frequency"] = R"({"frequency":[{"ad":1,"game":3}]})";
  scenario.AdDurationSeconds = 1.0f;
  Ready();
  SolitaireMessenger::Broadcast<>(Events::ExperimentsAvailable);
  Engine::Random::InitState(99);
  PostCounter notReady(Events::InterstitialNotReady);
  std::vector<int> perWindow;
  for (int window = 0; window < 30; ++window) {
    const int before = Engine::AdsMediationSdk::CountCalls("ShowInterstitialAd");
    for (int start = 0; start < 3; ++start) {
      ASSERT_TRUE(ads->InterstitialRequested() &&
                  Engine::AdsMediationSdk::IsInterstitialReady(ads->ChosenInterstitialAdUnit()));
      GameStart();
      Seconds(6.0f);  // the ad, its dismissal, the 3 s wait, the bid and the next load
    }
    perWindow.push_back(Engine::AdsMediationSdk::CountCalls("ShowInterstitialAd") - before);
  }
  EXPECT_EQ(perWindow, std::vector<int>(30, 1));
  EXPECT_EQ(notReady.count, 60);
}

}  // namespace
