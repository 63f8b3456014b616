#include "operations/AdConsentManager.h"

#include "core/build/BuildInfo.h"
#include "core/bus/SolitaireTaskQueue.h"
#include "engine/platform/AttributionSdk.h"
#include "engine/platform/LegacyPreferences.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/UrlOpener.h"
#include "operations/AnalyticsPersistentStore.h"
#include "operations/AttributionEvents.h"
#include "operations/AttributionHelper.h"
#include "operations/AutoStartManager.h"
#include "operations/DataTransitionOperation.h"
#include "operations/ForceUpdateManager.h"
#include "operations/GDPRManager.h"
#include "operations/LocalNotificationOperation.h"
#include "operations/TosPpManager.h"
#include "operations/VexoManager.h"
#include "tests/operations/OperationsFixture.h"

#include "core/platform/SolitairePlayerPrefsKeys.h"
#include "daily_challenge/DailyChallengeManager.h"

namespace OperationsTest {
namespace {

constexpr std::int64_t Day = 86400;
// Unix seconds. Even a week later the value is 1'700'604'800, which still fits the 32-bit integer
// preference that the consent cooldown start is stored in.
constexpr std::int64_t Start = 1'700'000'000;

class GameOperationsTest : public OperationsFixture {
 protected:
  void SetUp() override {
    OperationsFixture::SetUp();
    // The clock hook is static and the lambda captures this fixture, so TearDown has to replace it
    // before the fixture is destroyed. Changing _now takes effect at the next read of the clock.
    AnalyticsPersistentStore::UnixNow() = [this] { return _now; };
    // Opened addresses are recorded so that tests can compare them. The list is static, so entries
    // from an earlier test are cleared first.
    Engine::UrlOpener::SetRecording(true);
    Engine::UrlOpener::ClearOpened();
    Listen(SolitaireMessengerEvents::TosPPAccepted);
    Listen(SolitaireMessengerEvents::GDPRPinSuccess);
    Listen(SolitaireMessengerEvents::GDPRPinFail);
    Listen(SolitaireMessengerEvents::GDPRStatusCompleted);
  }
  void TearDown() override {
    // The manager is a singleton. A flag left on here would change the auto start condition for
    // later tests.
    DailyChallengeManager::Instance().IsDailyChallengeFlowActive = false;
    // Puts the system clock back in whole Unix seconds, the same unit the tests use.
    AnalyticsPersistentStore::UnixNow() = [] {
      return static_cast<std::int64_t>(
          std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
              .count());
    };
    OperationsFixture::TearDown();
  }

  // Each broadcast appends the message name to _heard, so a test can count how often it came and
  // not just whether it came.
  void Listen(std::string_view message) {
    SolitaireMessenger::AddListener(message, Callback<>(this, [this, message] { _heard.emplace_back(message); }));
  }
  // Stores the two arguments along with the name. A broadcast with 2 and 7 is recorded as the name
  // followed by ":2,7", so one Heard call checks both the count and the values.
  void ListenInts(std::string_view message) {
    SolitaireMessenger::AddListener(
        message, Callback<int, int>(this, [this, message](int a, int b) {
          _heard.emplace_back(std::string(message) + ":" + std::to_string(a) + "," + std::to_string(b));
        }));
  }

  void LaunchUntilExperiments() {
    // A test may launch twice, and messages from the first run are still in _heard. Waiting for
    // more than the earlier count makes the second launch wait for its own experiments.
    int before = Heard(SolitaireMessengerEvents::ExperimentsAvailable);
    Launch();
    ASSERT_TRUE(RunUntil([&] { return Heard(SolitaireMessengerEvents::ExperimentsAvailable) > before; }));
  }

  // The names of the attribution events handed to the SDK, in order.
  static std::vector<std::string> SentNames() {
    std::vector<std::string> names;
    for (const auto& event : Engine::AttributionSdk::TrackedEvents()) {
      for (const auto& [key, value] : event.callbackParameters) {
        // Events without an "event_name" parameter are left out, so the result can be shorter than
        // the list of tracked events.
        if (key == "event_name") names.push_back(value);
      }
    }
    return names;
  }

  std::int64_t _now = Start;
};

TEST_F(GameOperationsTest, AdConsentIsDueUnderThePolicyVariantOnceTheCooldownInWholeDaysIsOver) {
  // 172800 seconds divided by 86400 is the 2 days expected in the preference below. The "TRUE" in
  // the second experiment shows that the switch is accepted in capitals.
  _server->SetExperiment("Ruzaruvi_GDPR_AdsConsent_Dialog_FIXED", {"Variant1", {{"cooldownSeconds", "172800"}}, {}});
  _server->SetExperiment("allgames_ad_consent",
                         {"general_ad_consent_policy_v1", {{"showDialog", "TRUE"}, {"policyVersion", "3"}}, {}});
  LaunchUntilExperiments();
  AdConsentManager& consent = *_services->AdConsentManager();
  EXPECT_EQ(Engine::Preferences::GetInt(AdConsentManager::LocalCooldownDaysKey), 2);
  EXPECT_TRUE(consent.ShouldShowAdConsent()) << "never answered";
  consent.DeniedAdConsent();
  // The fallback of -1 separates a stored refusal, which is 0, from an answer that was never
  // stored.
  EXPECT_EQ(Engine::Preferences::GetInt(AdConsentManager::UserProvidedConsentKey, -1), 0);
  struct Case {
    std::int64_t elapsed;
    bool due;
  };
  // Elapsed time is cut down to whole days before it is compared with the cooldown of 2. 164160
  // seconds (1.9 days) and 172799 seconds both count as 1 day and are not due, while 172800 counts
  // as 2 and is.
  for (Case c : {Case{0, false}, Case{Day * 19 / 10, false}, Case{2 * Day - 1, false}, Case{2 * Day, true}}) {
    SCOPED_TRACE(c.elapsed);
    _now = Start + c.elapsed;
    EXPECT_EQ(consent.ShouldShowAdConsent(), c.due);
  }
}

TEST_F(GameOperationsTest, AdConsentIsNeverDueUnderAnotherPolicyOrWithoutTheDialogSwitch) {
  // One second short of a day becomes a cooldown of 0 days. The cooldown therefore cannot be what
  // holds the dialog back, which leaves the policy variant.
  _server->SetExperiment("Ruzaruvi_GDPR_AdsConsent_Dialog_FIXED", {"Variant1", {{"cooldownSeconds", "86399"}}, {}});
  _server->SetExperiment("allgames_ad_consent", {"general_ad_consent_policy_v2", {{"showDialog", "true"}}, {}});
  LaunchUntilExperiments();
  EXPECT_EQ(Engine::Preferences::GetInt(AdConsentManager::LocalCooldownDaysKey), 0);
  EXPECT_FALSE(_services->AdConsentManager()->ShouldShowAdConsent());
}

TEST_F(GameOperationsTest, TheStoredAnswerReachesTheNetworksWhenTheAdsSdkStarts) {
  std::vector<bool> passed;
  // The static hook refers to a local vector, so it is cleared at the end of the test before the
  // vector goes away.
  AdConsentManager::PassConsentHook() = [&](bool granted) { passed.push_back(granted); };
  Launch();
  SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::AdSdkDidInitialize);
  EXPECT_TRUE(passed.empty()) << "no answer stored";
  _services->AdConsentManager()->GrantedAdConsent();
  SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::AdSdkDidInitialize);
  // Granting passes the answer on at once, and the second SDK start passes the stored answer
  // again, hence two entries.
  EXPECT_EQ(passed, (std::vector<bool>{true, true}));
  EXPECT_EQ(Engine::Preferences::GetInt(AdConsentManager::CooldownStartDateKey), static_cast<int>(Start));
  AdConsentManager::PassConsentHook() = nullptr;
}

TEST(AdConsentLearnMore, TheAddressFollowsTheLanguageAndTheWholeCodeForChinese) {
  struct Case {
    const char* locale;
    const char* url;
  };
  // The language before the underscore normally picks the folder: fr_FR gives "fr", while English
  // and the unknown "us" get the address without a folder. Chinese needs the rest of the code as
  // well, since zh_CN and zh_TW lead to different pages.
  for (Case c :
       {Case{"fr_FR", "https://www.qavix.com/fr/legal/ads/3/"}, Case{"en_US", "https://www.qavix.com/legal/ads/3/"},
        Case{"us", "https://www.qavix.com/legal/ads/3/"}, Case{"zh_CN", "https://www.qavix.com/zh_CN/legal/ads/3/"},
        Case{"zh_Hant", "https://www.qavix.com/zh_CN/legal/ads/3/"},
        Case{"zh_TW", "https://www.qavix.com/zh/legal/ads/3/"}}) {
    SCOPED_TRACE(c.locale);
    EXPECT_EQ(AdConsentManager::LearnMoreURL(c.locale, 3), c.url);
  }
}

TEST_F(GameOperationsTest, AFreshInstallAcceptsTheTermsWithItsFirstGameOnly) {
  Offline();
  Launch();
  EXPECT_FALSE(_services->TosPpManager()->AcceptedTosPp());
  SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::NewGameClicked);
  // The second game start is there to show that the terms are accepted once: the key stays 1 and
  // the message is heard a single time.
  SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::ReplayGameClicked);
  EXPECT_TRUE(_services->TosPpManager()->AcceptedTosPp());
  EXPECT_EQ(Engine::Preferences::GetInt(TosPpManager::AcceptedTosPPKey), 1);
  EXPECT_EQ(Heard(SolitaireMessengerEvents::TosPPAccepted), 1);
  EXPECT_EQ(_services->TosPpManager()->GetTosURL(), TosPpManager::TermsOfServiceUrl());
}

TEST_F(GameOperationsTest, AMandatoryUpdateWaitsAcrossLaunchesUntilAcceptedFromThePopup) {
  // The stored versions are 3 and 4 and the experiment asks for 3 and 5. The terms are already
  // accepted, so the newer privacy version alone is enough to request the popup.
  Engine::Preferences::SetInt(TosPpManager::AcceptedExperimentTosVersionKey, 3);
  Engine::Preferences::SetInt(TosPpManager::AcceptedExperimentPpVersionKey, 4);
  _server->SetExperiment(
      "Tos_PP_Update",
      {"Variant1", {{"mandatory", "true"}, {"tos_version", "3"}, {"pp_version", "5"}, {"tos_url", ""}}, {}});
  LaunchUntilExperiments();
  EXPECT_EQ(_services->TosPpManager()->LegalPopupRequests(), 1);
  EXPECT_EQ(Engine::Preferences::GetInt(TosPpManager::MandatoryTosPPWaitingKey), 1);
  EXPECT_EQ(_services->TosPpManager()->GetTosURL(), TosPpManager::TermsOfServiceUrl()) << "empty tos_url";
  Quit();
  // Without a server no experiment can ask for the popup again, so the request in this run has to
  // come from the waiting state in the preferences.
  Offline();
  Launch();
  EXPECT_EQ(_services->TosPpManager()->LegalPopupRequests(), 1) << "restored before any reply";
  _services->TosPpManager()->AcceptTosPPFromMandatoryPopup();
  // Accepting moves the accepted version from 4 to 5 and clears the waiting state, so a later
  // launch has nothing left to restore.
  EXPECT_EQ(Engine::Preferences::GetInt(TosPpManager::AcceptedExperimentPpVersionKey), 5);
  EXPECT_EQ(Engine::Preferences::GetInt(TosPpManager::MandatoryTosPPWaitingKey), 0);
  EXPECT_EQ(Engine::Preferences::GetInt(TosPpManager::MandatoryTosPPWaitingTosVersionKey), 0);
}

TEST_F(GameOperationsTest, AnOptionalUpdateIsAnnouncedOncePerRunWithBothVersions) {
  ListenInts(SolitaireMessengerEvents::TosPpOptionalRequired);
  _server->SetExperiment("Tos_PP_Update",
                         {"Variant1", {{"mandatory", "false"}, {"tos_version", "2"}, {"pp_version", "7"}}, {}});
  LaunchUntilExperiments();
  // A second experiment reply in the same run gives the manager another chance to announce the
  // update. The count below must stay at 1 all the same.
  _services->VexoManager()->RequestExperiments();
  ASSERT_TRUE(RunUntil([&] { return Heard(SolitaireMessengerEvents::ExperimentsAvailable) >= 2; }));
  EXPECT_EQ(Heard("TosPpOptionalRequired:2,7"), 1);
  EXPECT_TRUE(_services->TosPpManager()->ActivatedOptionalProcess());
}

TEST_F(GameOperationsTest, AutoStartNeedsVariant1TheDailyFlowAcceptedTermsAndNoConsentDue) {
  Engine::Preferences::SetInt(TosPpManager::AcceptedTosPPKey, 1);
  _server->SetExperiment("AutoStartAfterWin", {"Variant1", {}, {}});
  LaunchUntilExperiments();
  AutoStartManager& autoStart = *_services->AutoStartManager();
  EXPECT_FALSE(autoStart.ShouldAutoStart()) << "an ordinary game";
  // Variant and terms were already in place, so this flag is the one condition that changes
  // between the two checks.
  DailyChallengeManager::Instance().IsDailyChallengeFlowActive = true;
  EXPECT_TRUE(autoStart.ShouldAutoStart());
  Quit();
  // The test leaves the accepted terms and the daily flag as they were, so the variant is the only
  // input it changes for the second launch.
  _server->SetExperiment("AutoStartAfterWin", {"Variant2", {}, {}});
  LaunchUntilExperiments();
  EXPECT_FALSE(_services->AutoStartManager()->ShouldAutoStart());
}

TEST_F(GameOperationsTest, OpensCountDistinctDaysAndSendTheirDayWindowMilestones) {
  Offline();
  struct Case {
    std::int64_t at;
    int opens;
    int distinctDays;
    std::vector<std::string> milestones;
  };
  // The install day counts as 0 distinct days, and a second open 10 seconds later adds none. The
  // third open, 2 days in, still falls in both the D2 and D7 windows; the fourth, 5 days in, falls
  // in D7 only; the fifth, after 7 days, sends no milestone.
  const std::vector<Case> cases = {
      {Start, 1, 0, {}},
      {Start + 10, 2, 0, {}},
      {Start + 2 * Day, 3, 1, {"AppOpen_3rd_D2", "AppOpen_3rd_D7"}},
      {Start + 5 * Day, 4, 2, {"AppOpen_4th_D7"}},
      {Start + 7 * Day, 5, 3, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.opens);
    _now = c.at;
    // Clears the events of the previous run, so the names compared below belong to this launch
    // alone. The open counts live in preferences and carry on.
    Engine::AttributionSdk::Reset();
    Launch();
    EXPECT_EQ(AnalyticsPersistentStore::GetAppOpenCount(), c.opens);
    EXPECT_EQ(AnalyticsPersistentStore::GetDistinctDaysSinceInstall(), c.distinctDays);
    _services->AttributionHelper().ApplicationBecomeFocused();
    // One "AppOpen" is expected for the launch and the focus together, followed by the milestones
    // in the order listed.
    std::vector<std::string> expected{"AppOpen"};
    expected.insert(expected.end(), c.milestones.begin(), c.milestones.end());
    EXPECT_EQ(SentNames(), expected);
    Quit();
  }
}

TEST_F(GameOperationsTest, WinsSendTheirMilestonesEasyToWinFirstAndTheDailyWinOncePerDay) {
  Offline();
  Launch();
  ASSERT_TRUE(Engine::AttributionSdk::IsStarted());
  // The stored counts are the state before this win. It becomes the 4th win, which has no
  // milestone, and the 6th easy one, which sends "Easy_to_Win_6".
  Engine::Preferences::SetInt(SolitairePlayerPrefsKeys::AttributionWinCount, 3);
  Engine::Preferences::SetInt(SolitairePlayerPrefsKeys::AttributionEasyToWinCount, 5);
  AnalyticsPersistentStore::SetCurrentGameEasyToWin(true);
  AttributionHelper& helper = _services->AttributionHelper();
  helper.AttributionGameWon();
  EXPECT_EQ(SentNames(), (std::vector<std::string>{"Easy_to_Win_6", "GameCompleted", "GameWon", "Game_Won_Daily"}))
      << "the 4th win has no milestone";
  AnalyticsPersistentStore::SetCurrentGameEasyToWin(false);
  // 23 hours after the first win the daily event is not due again, but this is the 5th win, so
  // "Game_Won_5" appears. The next step of 3600 seconds completes 24 hours and brings the daily
  // event back.
  _now += 23 * 3600;
  Engine::AttributionSdk::Reset();
  // Reset drops the recorded events, and the SDK is started again so that the next win is sent.
  Engine::AttributionSdk::Start({});
  helper.AttributionGameWon();
  EXPECT_EQ(SentNames(), (std::vector<std::string>{"GameCompleted", "GameWon", "Game_Won_5"}));
  _now += 3600;
  Engine::AttributionSdk::Reset();
  Engine::AttributionSdk::Start({});
  helper.AttributionGameWon();
  EXPECT_EQ(SentNames(), (std::vector<std::string>{"GameCompleted", "GameWon", "Game_Won_Daily"}));
  // The first event is "GameCompleted", so its parameters and token are the ones checked. The game
  // id has to be the third of exactly three parameters.
  const auto& parameters = Engine::AttributionSdk::TrackedEvents().front().callbackParameters;
  ASSERT_EQ(parameters.size(), 3u);
  EXPECT_EQ(parameters[2], (std::pair<std::string, std::string>{"game_id", AppSettings::GetAppId()}));
  EXPECT_EQ(Engine::AttributionSdk::TrackedEvents().front().token,
            AttributionEvents::Token(AttributionEvents::GameCompletedName));
}

TEST_F(GameOperationsTest, FiveShufflesInADaySendTheDailyEventOnceOnTheFifth) {
  Offline();
  Launch();
  AttributionHelper& helper = _services->AttributionHelper();
  int daily = 0;
  auto countDaily = [&] {
    int n = 0;
    for (const auto& name : SentNames()) n += name == "Shuffle_Daily_Use_5";
    return n;
  };
  for (int i = 1; i <= 9; ++i) {
    helper.AttributionShuffle();
    // One minute per shuffle keeps all nine within 9 minutes, well inside a single day.
    _now += 60;
    // The count is taken straight after the fifth shuffle and once more after the ninth. Both
    // being 1 shows that the event was out by the fifth use and that the four later shuffles sent
    // no second one.
    if (i == 5) daily = countDaily();
  }
  EXPECT_EQ(daily, 1);
  EXPECT_EQ(countDaily(), 1);
  auto names = SentNames();
  EXPECT_EQ(std::count(names.begin(), names.end(), "Shuffle_Use_3"), 1);
  EXPECT_EQ(std::count(names.begin(), names.end(), "Shuffle_Use_5"), 1);
}

TEST_F(GameOperationsTest, OptedOutRunsStartNoSdkAndSendNothingButStillCount) {
  Offline();
  // The choice is stored before the launch because the app decides during startup whether the SDK
  // is started.
  Engine::Preferences::SetInt(CCPAHelper::ccpaKey, static_cast<int>(CCPAStatus::CCPAOptedOut));
  Launch();
  _services->AttributionHelper().AttributionGameStarted();
  EXPECT_FALSE(Engine::AttributionSdk::IsStarted());
  EXPECT_TRUE(SentNames().empty());
  // The local counters do not depend on the SDK: the game and the app open are counted even though
  // nothing was sent.
  EXPECT_EQ(AnalyticsPersistentStore::GetGameCount(), 1);
  EXPECT_EQ(AnalyticsPersistentStore::GetAppOpenCount(), 1);
}

TEST_F(GameOperationsTest, TheSdkRecordsItsConfigurationAndConfirmsEventsOnTheNextFrame) {
  Offline();
  Launch();
  const auto& config = Engine::AttributionSdk::Config();
  EXPECT_EQ(config.appToken, AppSettings::AttributionAppToken());
  EXPECT_EQ(config.environment, "production");
  EXPECT_TRUE(config.launchDeferredDeeplink);
  EXPECT_FALSE(config.sendInBackground);
  EXPECT_EQ(Engine::AttributionSdk::Adid().size(), 32u);
  _services->AttributionHelper().AttributionDeviceTrack();
  const auto& event = Engine::AttributionSdk::TrackedEvents().back();
  EXPECT_EQ(event.callbackParameters.front().first, "client_device_ts");
  // Counts the queued calls that link the attribution id to a device. The final check expects one
  // for each device identifier the track manager knows.
  auto associations = [&] {
    int n = 0;
    for (const auto& call : QueuedCalls()) n += call.Text("attribute") == "attribution_device_tracking";
    return n;
  };
  // Pumping the SDK within the same frame must not confirm the event yet. The confirmation, and
  // with it the association calls, comes with the next app step.
  Engine::AttributionSdk::Pump();
  EXPECT_EQ(associations(), 0) << "confirmed on a later frame, not in this one";
  _app->Step();
  EXPECT_EQ(associations(), static_cast<int>(_services->QTrackManager()->DeviceIdentifiers().size()));
}

TEST_F(GameOperationsTest, AnAttributionFileIsSavedAndSentAsTaxonomy) {
  Offline();
  // The folder has to be set, and the file written, before the launch that reads it. It is static
  // state, so the test clears it again at the end.
  Engine::AttributionSdk::SetFolder(_folder);
  {
    // The inner block closes the stream, so the text is on disk before the app starts.
    std::ofstream out(_folder / Engine::AttributionSdk::AttributionFile);
    out << R"({"trackerName":"Organic","trackerToken":"abc","network":"net","campaign":"camp","adGroup":"g"})";
  }
  Launch();
  _app->Step();
  _app->Step();
  EXPECT_EQ(Engine::Preferences::GetString(AnalyticsPersistentStore::AttributedObjectTrackerKey), "Organic");
  auto calls = QueuedWithCounter("ua_attribution");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].Text("kingdom"), "Organic");
  EXPECT_EQ(calls[0].Text("phylum"), "net");
  // The file holds no id of its own. The one sent as genus is the SDK's, and the same id is
  // written to its own file in the folder.
  EXPECT_EQ(calls[0].Text("genus"), Engine::AttributionSdk::Adid());
  std::ifstream adid(_folder / Engine::AttributionSdk::AdidFile);
  std::string stored;
  std::getline(adid, stored);
  EXPECT_EQ(stored, Engine::AttributionSdk::Adid());
  Engine::AttributionSdk::SetFolder({});
}

TEST_F(GameOperationsTest, ThePinComesFromTheComplianceServiceOnceAndOpensTheEncodedPortalAddress) {
  Launch();
  ASSERT_TRUE(RunUntil([&] { return Heard(SolitaireMessengerEvents::LoginCompleted) >= 1; }));
  // The space in the PIN is deliberate: it has to reach GdprPin unchanged but appear as %20 in the
  // opened address.
  _server->SetPin("12 34");
  GDPRManager& gdpr = *_services->GDPRManager();
  gdpr.GeneratePin();
  ASSERT_TRUE(RunUntil([&] { return Heard(SolitaireMessengerEvents::GDPRPinSuccess) >= 1; }));
  EXPECT_EQ(gdpr.GdprPin(), "12 34");
  auto requests = _server->RequestsTo("/compliance/v1/apps/" + AppSettings::GetAppId() + "/players/" +
                                      _services->IdentityManager().PlayerId() + "/pin");
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(json::parse(requests[0].body), (json{{"send_current_if_exists", true}}));
  // The PIN is already known, so success is announced during the call itself and no frames need to
  // run. The request count below stays at 1.
  gdpr.GeneratePin();
  EXPECT_EQ(Heard(SolitaireMessengerEvents::GDPRPinSuccess), 2);
  EXPECT_EQ(_server->RequestsTo(requests[0].path).size(), 1u) << "the PIN is kept for the run";
  gdpr.OpenCCPAUrl();
  ASSERT_EQ(Engine::UrlOpener::Opened().size(), 1u);
  EXPECT_EQ(Engine::UrlOpener::Opened()[0], "https://privacy.qavix.com/portal/#/app/" + AppSettings::GetAppId() +
                                                "/player/" + _services->IdentityManager().PlayerId() +
                                                "/ccpa?playerPin=12%2034");
  // The portal address comes from a setting. With another scheme in it the call opens nothing, so
  // the recorded list keeps its single entry.
  Engine::Settings::Set(GDPRManager::PrivacyPortalKey, "javascript:alert(1)");
  gdpr.OpenPersonalDataRequestUrl();
  EXPECT_EQ(Engine::UrlOpener::Opened().size(), 1u) << "only https addresses are opened";
}

TEST_F(GameOperationsTest, AFailedPinReportsTheResponsesTextFormWithItsSecretsRedacted) {
  Launch();
  ASSERT_TRUE(RunUntil([&] { return Heard(SolitaireMessengerEvents::LoginCompleted) >= 1; }));
  const std::string path =
      "/compliance/v1/apps/" + AppSettings::GetAppId() + "/players/" + _services->IdentityManager().PlayerId() + "/pin";
  // The long body checks that the error report carries the response text in full: all 300
  // characters are looked for below.
  Loopback::ServicesReply failure = Loopback::ServicesReply::Status(503, std::string(300, 'x'));
  // One header carries a secret and the other does not. The report has to keep both names, but
  // show the value of the second only.
  failure.headers.push_back({"Authorization", "token secret-session"});
  failure.headers.push_back({"X-Served-By", "loopback-7"});
  _server->ScriptOnce("POST", path, failure);
  GDPRManager& gdpr = *_services->GDPRManager();
  gdpr.GeneratePin();
  ASSERT_TRUE(RunUntil([&] { return Heard(SolitaireMessengerEvents::GDPRPinFail) >= 1; }));
  // The status is 200, but the PIN is not where the operation looks for it. This has to count as a
  // failure too, which makes the second queued error.
  Loopback::ServicesReply noData = Loopback::ServicesReply::Status(200, R"({"pin":"1"})");
  noData.contentType = "application/json";
  _server->ScriptOnce("POST", path, noData);
  gdpr.GeneratePin();
  ASSERT_TRUE(RunUntil([&] { return Heard(SolitaireMessengerEvents::GDPRPinFail) >= 2; }));
  EXPECT_EQ(Heard(SolitaireMessengerEvents::GDPRPinSuccess), 0);
  EXPECT_TRUE(gdpr.GdprPin().empty());
  auto errors = QueuedWithCounter("errors");
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0].Text("kingdom"), "gdpr");
  EXPECT_EQ(errors[0].Text("phylum"), "GetGdprPinOperation");
  const std::string family = errors[0].Text("family");
  for (const std::string& part : {std::string("response.header: X-Served-By = loopback-7\n"),
                                  std::string("response.header: Authorization = [redacted]\n"),
                                  std::string("response.Status = 503\n"), "response.Text = " + std::string(300, 'x')}) {
    EXPECT_NE(family.find(part), std::string::npos) << part << " in " << family;
  }
  EXPECT_EQ(family.find("secret-session"), std::string::npos) << family;
  EXPECT_EQ(errors[0].Value(), "0");
}

TEST_F(GameOperationsTest, TheStatusArrivesAfterLoginWithItsComplianceType) {
  Launch();
  ASSERT_TRUE(RunUntil([&] { return Heard(SolitaireMessengerEvents::LoginCompleted) >= 1; }));
  ASSERT_TRUE(AwaitRequests("/userdata/getUserAttributesV2", 1));
  // The request has been seen by the server, but its reply still needs frames to be handled.
  // Without this wait the count of 0 could just mean that the reply had not arrived yet.
  RunFor(0.5f);
  EXPECT_EQ(Heard(SolitaireMessengerEvents::GDPRStatusCompleted), 0) << "no status stored for the player";
  EXPECT_EQ(_services->GDPRManager()->Status(), GdprStatus::None);
  std::int64_t qid = std::stoll(_services->IdentityManager().PlayerId());
  // Written under the player's numeric id and the app id, so CheckStatus finds both attributes at
  // its next request.
  _server->SetUserAttribute(qid, AppSettings::GetAppId(), GDPRManager::StatusAttribute, "delete");
  _server->SetUserAttribute(qid, AppSettings::GetAppId(), GDPRManager::ComplianceTypeAttribute, "COPPA");
  _services->GDPRManager()->CheckStatus();
  ASSERT_TRUE(RunUntil([&] { return Heard(SolitaireMessengerEvents::GDPRStatusCompleted) >= 1; }));
  EXPECT_EQ(_services->GDPRManager()->Status(), GdprStatus::Delete);
  EXPECT_EQ(_services->GDPRManager()->ComplianceType(), "COPPA");
}

TEST_F(GameOperationsTest, TheReminderReplacesTheStoredOneAndFiresAtTheRoundedUpMinute) {
  Offline();
  Engine::LocalNotifications::SetFolder(_folder);
  Launch();
  LocalNotificationOperation* operation = LocalNotificationOperation::MainOperation();
  ASSERT_NE(operation, nullptr);
  ASSERT_EQ(Engine::LocalNotifications::Channels().size(), 1u);
  EXPECT_EQ(Engine::LocalNotifications::Channels()[0].id, "channel_id");
  EXPECT_EQ(Engine::LocalNotifications::Channels()[0].importance, 4);
  // Nothing is scheduled yet, but the cancel is still reported: it is the first "canceled" in the
  // list of events at the end.
  operation->CancelEasyToWinLocalNotification();
  operation->ScheduleEasyToWinLocalNotification(2, 30, 59);
  // The second call replaces the first reminder, so only id 2 remains. Its wait of 10 minutes is
  // already whole, giving Start + 600.
  operation->ScheduleEasyToWinLocalNotification(0, 10, 0);
  auto scheduled = Engine::LocalNotifications::Scheduled();
  ASSERT_EQ(scheduled.size(), 1u) << "the earlier reminder was cancelled";
  EXPECT_EQ(scheduled[0].id, 2);
  EXPECT_EQ(scheduled[0].notification.fireTime, Start + 600);
  EXPECT_EQ(scheduled[0].notification.smallIcon, "icon_0");
  EXPECT_EQ(Engine::Preferences::GetInt(LocalNotificationOperation::IdentifierKey), 2);
  Quit();
  Engine::LocalNotifications::Reset();
  Engine::Settings::Set(Engine::LocalNotifications::OpenedFromNotificationKey, "1");
  Launch();
  LocalNotificationOperation::MainOperation()->CancelEasyToWinLocalNotification();
  EXPECT_TRUE(Engine::LocalNotifications::Scheduled().empty()) << "the stored id reaches it after a restart";
  std::vector<std::string> events;
  for (const auto& call : QueuedWithCounter("notifications")) events.push_back(call.Text("phylum"));
  // The list covers both launches. Replacing the first reminder adds no "canceled" entry, and
  // "clicked" comes from the second launch, which was started from a notification.
  EXPECT_EQ(events, (std::vector<std::string>{"canceled", "scheduled", "scheduled", "clicked", "canceled"}));
  Engine::LocalNotifications::SetFolder(std::nullopt);
}

TEST(LocalNotificationFireTime, WaitsRoundUpToTheMinute) {
  struct Case {
    int h, m, s;
    std::int64_t after;
  };
  // The wait is rounded, not the clock time: 2 h 30 min 59 s becomes 151 minutes, and 1 second
  // becomes 60. The base of 1000 is not a whole minute, so rounding the sum would give other
  // results. A negative wait counts as 0.
  for (Case c :
       {Case{2, 30, 59, 151 * 60}, Case{2, 30, 0, 150 * 60}, Case{0, 0, 1, 60}, Case{0, 0, 0, 0}, Case{-1, 0, 0, 0}}) {
    SCOPED_TRACE(c.h * 3600 + c.m * 60 + c.s);
    EXPECT_EQ(LocalNotificationOperation::FireTime(1000, c.h, c.m, c.s), 1000 + c.after);
  }
}

// Android's shared-preferences files as plain maps; a file never written opens empty.
class FakeAndroidPreferences : public Engine::IAndroidPreferencesBridge {
 public:
  // Values are held as text and converted when read, so a test can fill a file without caring
  // about types. A key that is not present returns the caller's fallback.
  struct File : Engine::IAndroidSharedPreferences {
    std::map<std::string, std::string> values;
    bool Contains(const std::string& key) const override { return values.count(key) != 0; }
    int GetInt(const std::string& key, int fallback) const override {
      auto it = values.find(key);
      return it == values.end() ? fallback : std::stoi(it->second);
    }
    std::int64_t GetLong(const std::string& key, std::int64_t fallback) const override {
      auto it = values.find(key);
      return it == values.end() ? fallback : std::stoll(it->second);
    }
    std::string GetString(const std::string& key, const std::string& fallback) const override {
      auto it = values.find(key);
      return it == values.end() ? fallback : it->second;
    }
  };
  // Notes each open as name and mode, so tests can check which files were read and in what order.
  // The caller owns a copy of the file, so later edits to the map show up only in files opened
  // afterwards.
  std::unique_ptr<Engine::IAndroidSharedPreferences> GetSharedPreferences(const std::string& name, int mode) override {
    opened.push_back(name + ":" + std::to_string(mode));
    return std::make_unique<File>(files[name]);
  }
  std::map<std::string, File> files;
  std::vector<std::string> opened;
};

class LegacyImportTest : public GameOperationsTest {
 protected:
  void TearDown() override {
    // The bridge is static. Removing it sends later tests back to the import from plain
    // preferences.
    Engine::LegacyPreferences::InstallAndroidBridge(nullptr);
    GameOperationsTest::TearDown();
  }
  std::vector<std::string> SyncEvents() const {
    std::vector<std::string> out;
    // Joins the old and the new player id, so an old id of 0 reads as "0>" followed by the current
    // id.
    for (const auto& call : QueuedWithCounter("sync_qid"))
      out.push_back(call.Text("phylum") + ">" + call.Text("class"));
    return out;
  }
};

TEST_F(LegacyImportTest, AnAndroidInstallWithoutTheOldAppWritesZerosAndSyncsPlayerIdZero) {
  auto fake = std::make_shared<FakeAndroidPreferences>();
  Engine::LegacyPreferences::InstallAndroidBridge(fake);
  // Set before the launch to show that an import without a stored hint amount leaves the player's
  // 4 hints alone, although the statistics are written.
  Engine::Preferences::SetInt(SolitairePlayerPrefsKeys::HintRemainingAmount, 4);
  Launch();
  // Three files are opened, each once, in this order and with mode 0.
  EXPECT_EQ(fake->opened, (std::vector<std::string>{"storedData:0", "solitaire_auth_session:0", "hsP:0"}));
  EXPECT_TRUE(Engine::Preferences::HasKey(SolitairePlayerPrefsKeys::BestMoveCount3Stat));
  EXPECT_EQ(Engine::Preferences::GetInt(SolitairePlayerPrefsKeys::HintRemainingAmount), 4);
  EXPECT_EQ(Engine::Preferences::GetString(SolitairePlayerPrefsKeys::LegacyPlayerId), "0");
  ASSERT_TRUE(RunUntil([&] { return Heard(SolitaireMessengerEvents::LoginCompleted) >= 1; }));
  EXPECT_EQ(SyncEvents(), (std::vector<std::string>{"0>" + _services->IdentityManager().PlayerId()}));
}

TEST_F(LegacyImportTest, AndroidValuesAreImportedOnceWithBase64Amounts) {
  Offline();
  auto fake = std::make_shared<FakeAndroidPreferences>();
  fake->files["storedData"].values = {{"gameCount1", "12"}, {"gameBestMove3", "88"}};
  // The amounts are base64 text: the first decodes to 7 and replaces the hint count, the second to
  // 0, which leaves the 2 shuffles below unchanged.
  fake->files["hsP"].values = {{"jhdafjhsvdfa", "Nw=="}, {"kmianbysjvdf", "MA=="}};
  // This id is 2 to the power of 53 plus 1, which neither a 32-bit integer nor a double can hold
  // exactly. It comes through intact only if no step narrows it.
  fake->files["solitaire_auth_session"].values = {{"solitaire_auth_qid_id", "9007199254740993"}};
  Engine::LegacyPreferences::InstallAndroidBridge(fake);
  Engine::Preferences::SetInt(SolitairePlayerPrefsKeys::ShuffleRemainingAmount, 2);
  Launch();
  EXPECT_EQ(Engine::Preferences::GetInt(SolitairePlayerPrefsKeys::GamePlayedAmountStat), 12);
  EXPECT_EQ(Engine::Preferences::GetInt(SolitairePlayerPrefsKeys::BestMoveCount3Stat), 88);
  EXPECT_EQ(Engine::Preferences::GetInt(SolitairePlayerPrefsKeys::HintRemainingAmount), 7);
  EXPECT_EQ(Engine::Preferences::GetInt(SolitairePlayerPrefsKeys::ShuffleRemainingAmount), 2) << "0 changes nothing";
  EXPECT_EQ(Engine::Preferences::GetString(SolitairePlayerPrefsKeys::LegacyPlayerId), "9007199254740993");
  EXPECT_EQ(Engine::Preferences::GetInt(SolitairePlayerPrefsKeys::DataTransitionCompleted), 1);
  Quit();
  // The old file changes after the first import. Since the transition is marked as completed, the
  // second launch opens no file and the count stays 12 instead of becoming 99.
  fake->files["storedData"].values["gameCount1"] = "99";
  fake->opened.clear();
  Launch();
  EXPECT_TRUE(fake->opened.empty());
  EXPECT_EQ(Engine::Preferences::GetInt(SolitairePlayerPrefsKeys::GamePlayedAmountStat), 12);
}

TEST_F(LegacyImportTest, WithoutTheBridgeTheOldKeysOfThePreferencesAreImported) {
  Offline();
  // No old key is set for this statistic, so the value already stored has to survive, while the
  // played count is taken from its old key.
  Engine::Preferences::SetInt(SolitairePlayerPrefsKeys::GameWonAmountStat, 31);
  Engine::Preferences::SetInt("GameCount1Card", 40);
  Engine::Preferences::SetInt("kRemainingHintAmountUserDefaults", 3);
  Launch();
  EXPECT_EQ(Engine::Preferences::GetInt(SolitairePlayerPrefsKeys::GamePlayedAmountStat), 40);
  EXPECT_EQ(Engine::Preferences::GetInt(SolitairePlayerPrefsKeys::GameWonAmountStat), 31) << "kept";
  // The fallback of -1 shows that the key really was written as 0 and is not just absent.
  EXPECT_EQ(Engine::Preferences::GetInt(SolitairePlayerPrefsKeys::BestScore3Stat, -1), 0) << "written as 0";
  EXPECT_EQ(Engine::Preferences::GetInt(SolitairePlayerPrefsKeys::HintRemainingAmount), 3);
  // This path leaves the legacy id empty, whereas the Android import without an old app stores
  // "0".
  EXPECT_EQ(Engine::Preferences::GetString(SolitairePlayerPrefsKeys::LegacyPlayerId), "");
  EXPECT_EQ(Engine::Preferences::GetInt(SolitairePlayerPrefsKeys::DataTransitionCompleted), 1);
}

TEST(LegacyAmounts, Base64DecimalTextOrNothing) {
  struct Case {
    const char* text;
    std::optional<int> amount;
  };
  // "No amount" and 0 are different results: the first means the text could not be read as a
  // decimal number, the second is a real amount of zero.
  for (Case c : {Case{"Nw==", 7}, Case{"MTI=", 12}, Case{"MA==", 0}, Case{"", std::nullopt}, Case{"!!", std::nullopt},
                 Case{"YWJj", std::nullopt}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(DataTransitionOperation::DecodeAmount(c.text), c.amount);
  }
}

TEST(ForceUpdateComparison, OnlyADecimalBuildBelowTheMinimumIsOld) {
  struct Case {
    const char* build;
    int minimum;
    bool old;
  };
  // The build is old only when strictly below the minimum: 120 against 120 passes, 120 against 121
  // does not. A build such as "12a" is not a number and is never old, even against 500.
  for (Case c : {Case{"120", 120, false}, Case{"120", 121, true}, Case{"120", 0, false}, Case{"12a", 500, false},
                 Case{"", 5, false}}) {
    SCOPED_TRACE(std::string(c.build) + " " + std::to_string(c.minimum));
    EXPECT_EQ(ForceUpdateManager::NeedsUpdate(c.build, c.minimum), c.old);
  }
}

TEST_F(GameOperationsTest, AnImmediateUpdateQueuesTheAlertWhoseButtonOpensTheStoreAndStays) {
  // The alert goes through the task queue, so the queue object exists before the launch that
  // brings the experiment.
  Engine::GameObject* queueObject = Engine::GameObject::Create("Queue");
  queueObject->SetTag(SolitaireTaskQueue::Tag);
  queueObject->AddComponent<SolitaireTaskQueue>();
  std::vector<ForceUpdateManager::AlertModel> shown;
  ForceUpdateManager::ShowAlertHook() = [&](const ForceUpdateManager::AlertModel& model) { shown.push_back(model); };
  // One more than the current build, so the update is required whatever number this build carries.
  const std::string above = std::to_string(std::stoll(BuildInfo::BuildNumber()) + 1);
  _server->SetExperiment("ForceUpdateTarnwell_Android",
                         {"Variant1", {{"minVersion", above}, {"immediate", "true"}}, {}});
  LaunchUntilExperiments();
  ForceUpdateManager* manager = ForceUpdateManager::MainManager();
  ASSERT_NE(manager, nullptr);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_FALSE(shown[0].closeOnSubmit);
  // An immediate update is handled by the alert, so the flag for the milder form stays off. In the
  // second launch it is the other way round: the flag is on and no further alert is shown.
  EXPECT_FALSE(manager->NonImmediateForceUpdateRequired());
  manager->OnUpdate();
  EXPECT_EQ(Engine::UrlOpener::Opened(), (std::vector<std::string>{ForceUpdateManager::AndroidStoreURL()}));
  Quit();
  _server->SetExperiment("ForceUpdateTarnwell_Android", {"Variant1", {{"minVersion", above}}, {}});
  LaunchUntilExperiments();
  EXPECT_EQ(shown.size(), 1u);
  EXPECT_TRUE(ForceUpdateManager::MainManager()->NonImmediateForceUpdateRequired());
  // The hook refers to the local list of alerts, so it has to be cleared before the test returns.
  ForceUpdateManager::ShowAlertHook() = nullptr;
  Engine::GameObject::DestroyImmediate(queueObject);
}

TEST(GdprStatusMapping, StatusTextsCompareExactly) {
  struct Case {
    const char* text;
    GdprStatus status;
  };
  // Matching is by exact case: "delete" gives Delete, but "Delete" falls through to None, as does
  // any text that is not recognised here.
  for (Case c : {Case{"pending_delete", GdprStatus::PendingDelete}, Case{"delete", GdprStatus::Delete},
                 Case{"suspend", GdprStatus::Suspend}, Case{"Delete", GdprStatus::None}, Case{"", GdprStatus::None}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(GDPRManager::MapStatus(c.text), c.status);
  }
}

}  // namespace
}  // namespace OperationsTest
