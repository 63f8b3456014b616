/*
 * Follows the life of a session through start, pause, resume, renewal, shutdown and disposal, and
 * checks the calls that reach the track service. The service keeps the start, last activity,
 * potential end and id of the running session in preferences, so that the next start can continue
 * or close a session whose run was killed. Fifteen minutes without activity is the limit for both
 * a restart and a resume. Time comes from the fixture's clock, which moves when a test advances or
 * sets it. Several tests index the recorded calls directly, so the order of sending is part of
 * what they fix.
 */
#include "sdk/services/analytics/AnalyticsService.h"

#include <gtest/gtest.h>

#include "tests/sdk/services/analytics/AnalyticsTestFixture.h"

namespace Qavix::Metrics::Analytics::Testing {
namespace {

using std::chrono::minutes;
using std::chrono::seconds;

// Adds a way to fake the preferences of an earlier run. They must be stored before OnAppStarted,
// which decides from them whether the old session goes on.
class SessionTest : public AnalyticsTestFixture {
 protected:
  // Leaves the keys a run killed at `end` would have left.
  void StorePreviousRun(std::int64_t start, std::int64_t active, std::int64_t end, const std::string& id) {
    // The keys hold 32-bit Unix seconds, so the 64-bit values are narrowed here; callers must pass
    // times that fit.
    prefs->SetInt(Key("previous_start_utc_timestamp"), static_cast<std::int32_t>(start));
    prefs->SetInt(Key("previous_active_utc_timestamp"), static_cast<std::int32_t>(active));
    prefs->SetInt(Key("previous_end_utc_timestamp"), static_cast<std::int32_t>(end));
    prefs->SetString(Key("previous_session_id"), id);
  }
  std::int64_t NowUnix() const { return ToUnixSeconds(now); }
};

TEST_F(SessionTest, ColdStartOpensASessionAndRecordsItsPotentialEnd) {
  ASSERT_TRUE(service->OnAppStarted());
  const auto started = track->Counters("session");
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0].Value, 1);
  EXPECT_EQ(started[0].Taxonomy, Tax("started", "cold_start"));
  ASSERT_TRUE(service->SessionId().has_value());
  // A GUID in text form: 32 hex digits and 4 hyphens.
  EXPECT_EQ(service->SessionId()->size(), 36u);
  EXPECT_EQ(started[0].Attribute, service->SessionId());
  EXPECT_FALSE(track->Counters("package_version").empty());
  EXPECT_EQ(prefs->GetInt(Key("installed_utc_timestamp")), NowUnix());
  // The potential end is written at the start already, so a run killed right away still leaves an
  // end behind.
  EXPECT_EQ(prefs->GetInt(Key("previous_end_utc_timestamp")), NowUnix());
  EXPECT_EQ(prefs->GetString(Key("previous_session_id")), *service->SessionId());
  EXPECT_EQ(track->InitializeCount, 1);
  EXPECT_FALSE(service->OnAppStarted());
}

TEST_F(SessionTest, StartWithinFifteenMinutesOfAKilledRunContinuesItsSession) {
  // The stored end is 600 s old, under the limit of 900. The session goes on with its id and its
  // start from an hour ago, and just the end moves to now.
  StorePreviousRun(NowUnix() - 3600, NowUnix() - 3500, NowUnix() - 600, "old-session");
  ASSERT_TRUE(service->OnAppStarted());
  EXPECT_TRUE(track->Counters("session").empty());
  EXPECT_EQ(service->SessionId(), "old-session");
  EXPECT_EQ(prefs->GetInt(Key("previous_end_utc_timestamp")), NowUnix());
  EXPECT_EQ(prefs->GetInt(Key("previous_start_utc_timestamp")), NowUnix() - 3600);
  EXPECT_EQ(prefs->GetString(Key("previous_session_id")), "old-session");
}

TEST_F(SessionTest, StartAfterTwentyMinutesClosesTheOldSessionAtItsStoredEnd) {
  const std::int64_t end = NowUnix() - 1200;
  // The end is 1200 s old, over the limit of 900. The old session lasted from end - 300 to end,
  // which gives the 300 expected below.
  StorePreviousRun(end - 300, end - 200, end, "old-session");
  ASSERT_TRUE(service->OnAppStarted());
  // Exactly three calls besides the package version counters: the old end, the old session record
  // and the new start.
  ASSERT_EQ(track->Kinds().size(), 3u + track->Counters("package_version").size());
  const auto& ended = track->Calls[0];
  EXPECT_EQ(ended.Counter, "session");
  EXPECT_EQ(ended.Value, 300);
  EXPECT_EQ(ended.Taxonomy, Tax("ended", "background"));
  // The end is dated to the stored time and carries the old id, although it is sent by the new
  // run.
  EXPECT_EQ(ended.Time, FromUnixSeconds(end));
  EXPECT_EQ(ended.Attribute, "old-session");
  const auto& session = track->Calls[1];
  EXPECT_EQ(session.Kind, "session");
  EXPECT_EQ(session.End, FromUnixSeconds(end));
  EXPECT_EQ(session.Active, FromUnixSeconds(end - 200));
  EXPECT_EQ(session.Taxonomy, Tax("online"));
  EXPECT_EQ(track->Calls[2].Taxonomy, Tax("started", "cold_start"));
  EXPECT_NE(service->SessionId(), "old-session");
}

TEST_F(SessionTest, StoredEndWithoutSessionIdSendsNoEnd) {
  // An end only 60 s old would normally continue the session. Without a stored id there is nothing
  // to continue or close, so one cold start is all that is sent.
  StorePreviousRun(NowUnix() - 300, 0, NowUnix() - 60, "");
  ASSERT_TRUE(service->OnAppStarted());
  const auto sessions = track->Counters("session");
  ASSERT_EQ(sessions.size(), 1u);
  EXPECT_EQ(sessions[0].Taxonomy, Tax("started", "cold_start"));
}

TEST_F(SessionTest, PauseAndResumeJustUnderFifteenMinutesKeepTheSession) {
  ASSERT_TRUE(service->OnAppStarted());
  const auto id = service->SessionId();
  Advance(seconds(90));
  track->Clear();
  ASSERT_TRUE(service->OnAppPaused());
  EXPECT_FALSE(service->OnAppPaused());
  // The first pause flushes the tracked calls, and the refused second one does not flush again.
  EXPECT_EQ(track->SendImmediatelyCount, 1);
  // 14 min 59 s is 899 s, one second short of the limit. The backgrounded value is the 90 s since
  // the start, the foregrounded value the 899 s of the pause.
  Advance(minutes(14) + seconds(59));
  ASSERT_TRUE(service->OnAppResumed());
  const auto sessions = track->Counters("session");
  ASSERT_EQ(sessions.size(), 2u);
  EXPECT_EQ(sessions[0].Taxonomy, Tax("backgrounded", "background"));
  EXPECT_EQ(sessions[0].Value, 90);
  EXPECT_EQ(sessions[1].Taxonomy, Tax("foregrounded", "warm_start"));
  EXPECT_EQ(sessions[1].Value, 899);
  EXPECT_EQ(service->SessionId(), id);
}

TEST_F(SessionTest, ResumeAfterFifteenMinutesEndsTheSessionAtThePauseAndStartsAWarmOne) {
  ASSERT_TRUE(service->OnAppStarted());
  const auto id = service->SessionId();
  Advance(seconds(30));
  // Copied because the next Advance moves the clock, and the session end must be dated to this
  // moment.
  const DateTime pausedAt = now;
  ASSERT_TRUE(service->OnAppPaused());
  // Exactly 15 minutes already counts as too long.
  Advance(minutes(15));
  track->Clear();
  ASSERT_TRUE(service->OnAppResumed());
  const auto sessions = track->Counters("session");
  // The foregrounded counter comes first, then the end of the old session, then the new start. The
  // ended value is 30 because the pause is left out.
  ASSERT_EQ(sessions.size(), 3u);
  EXPECT_EQ(sessions[0].Taxonomy, Tax("foregrounded", "warm_start"));
  EXPECT_EQ(sessions[1].Taxonomy, Tax("ended", "background"));
  EXPECT_EQ(sessions[1].Value, 30);
  EXPECT_EQ(sessions[1].Time, pausedAt);
  EXPECT_EQ(sessions[1].Attribute, id);
  EXPECT_EQ(sessions[2].Taxonomy, Tax("started", "warm_start"));
  EXPECT_NE(service->SessionId(), id);
}

TEST_F(SessionTest, ShutdownEndsTheSessionNormallyAndRemovesThePotentialEnd) {
  ASSERT_TRUE(service->OnAppStarted());
  Advance(seconds(100));
  ASSERT_TRUE(service->OnStartInteractive());
  Advance(seconds(50));
  track->Clear();
  ASSERT_TRUE(service->OnAppShutdown());
  // Two is a lower bound, needed before indexing the first two calls; shutdown may send more after
  // them.
  ASSERT_GE(track->Calls.size(), 2u);
  EXPECT_EQ(track->Calls[0].Taxonomy, Tax("ended", "cold_close"));
  EXPECT_EQ(track->Calls[0].Value, 150);
  EXPECT_EQ(track->Calls[1].Kind, "session");
  // Active is the moment interactivity began, 100 s after the start, not the time of shutdown.
  EXPECT_EQ(track->Calls[1].Active, Plus(track->Calls[1].Start.value(), seconds(100)));
  // With these keys gone, the next start finds no killed run and cannot end this session a second
  // time.
  EXPECT_FALSE(prefs->HasKey(Key("previous_end_utc_timestamp")));
  EXPECT_FALSE(prefs->HasKey(Key("previous_session_id")));
  EXPECT_FALSE(service->SessionId().has_value());
  EXPECT_FALSE(service->OnAppPaused());
}

TEST_F(SessionTest, CallsOutOfOrderAreRefusedAndSendNothing) {
  EXPECT_FALSE(service->OnAppPaused());
  ASSERT_TRUE(service->OnAppStarted());
  track->Clear();
  // There was no pause to resume from, and below no interactivity to stop. A refusal must leave no
  // trace in the recorded calls.
  EXPECT_FALSE(service->OnAppResumed());
  EXPECT_FALSE(service->OnStopInteractive());
  EXPECT_TRUE(track->Calls.empty());
}

TEST_F(SessionTest, FirstStartOfInteractivityReportsTheColdBootLoadTime) {
  // The 2 s set here are added to the 2.5 s the clock moves after the start.
  Build([](AnalyticsSettings::Builder& b) { b.ColdStartLoadTime = 2; });
  ASSERT_TRUE(service->OnAppStarted());
  Advance(std::chrono::milliseconds(2500));
  track->Clear();
  ASSERT_TRUE(service->OnStartInteractive());
  const auto perf = track->Counters("performance");
  ASSERT_EQ(perf.size(), 1u);
  EXPECT_EQ(perf[0].Value, 4);  // 4.5 s rounds to even
  EXPECT_EQ(perf[0].Taxonomy, Tax("load_time", "load_screen", "total_time", "cold_boot", "1.2.3"));
  EXPECT_FALSE(service->OnStartInteractive());

  ASSERT_TRUE(service->OnStopInteractive());
  // The second load time runs from the stop to the next start, so it is 3 s without the configured
  // 2.
  Advance(seconds(3));
  ASSERT_TRUE(service->OnStartInteractive());
  const auto again = track->Counters("performance");
  // The recorded calls were not cleared in between, so the new counter is at index 1.
  ASSERT_EQ(again.size(), 2u);
  EXPECT_EQ(again[1].Value, 3);
  EXPECT_EQ(again[1].Taxonomy->Family, "phase_transition");
}

TEST_F(SessionTest, AStartOfInteractivityAfterAResumeIsTakenWhileInteractive) {
  ASSERT_TRUE(service->OnAppStarted());
  ASSERT_TRUE(service->OnStartInteractive());
  ASSERT_TRUE(service->OnAppPaused());
  ASSERT_TRUE(service->OnAppResumed());
  track->Clear();
  // A repeated start is normally refused while interactive. The pause and resume before it make
  // this one count, without a stop in between.
  EXPECT_TRUE(service->OnStartInteractive());
  EXPECT_EQ(track->Counters("performance").at(0).Taxonomy->Family, "after_resume");
}

TEST_F(SessionTest, HeartbeatRefreshesThePotentialEndOnceAMinute) {
  ASSERT_TRUE(service->OnAppStarted());
  const auto first = prefs->GetInt(Key("previous_end_utc_timestamp"));
  Advance(seconds(59));
  // No timer runs here: the heartbeat is driven by tracking a frame, and the clock alone would not
  // rewrite the key.
  service->DoTrackFrameTime(GamePhase::InGame, 16.0);
  EXPECT_EQ(prefs->GetInt(Key("previous_end_utc_timestamp")), first);
  Advance(seconds(1));
  service->DoTrackFrameTime(GamePhase::InGame, 16.0);
  EXPECT_EQ(prefs->GetInt(Key("previous_end_utc_timestamp")), first + 60);
}

TEST_F(SessionTest, UnixTimestampsSaturateInTheirThirtyTwoBitKeys) {
  // 2100 is 4102444800 in Unix seconds, beyond the 32-bit maximum of 2147483647. The stored value
  // stops at that maximum instead of wrapping to a negative time.
  now = DateTime::FromParts(2100, 1, 1, 0, 0, 0, 0, DateTime::Kind::Utc);
  ASSERT_TRUE(service->OnAppStarted());
  EXPECT_EQ(prefs->GetInt(Key("installed_utc_timestamp")), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(ToUnixSeconds(now), 4102444800);
}

TEST_F(SessionTest, RenewSessionNeedsAuthentication) {
  ASSERT_TRUE(service->OnAppStarted());
  // Refused because no user has been authenticated yet, even though a session is open.
  EXPECT_FALSE(service->OnRenewSession(true));
  ASSERT_TRUE(service->OnUserAuthenticated(Qavix::Core::Util::Snid::QisGameAccount));
  const auto id = service->SessionId();
  track->Clear();
  ASSERT_TRUE(service->OnRenewSession(true));
  // A renewal closes the old session as a normal end and opens the next as a warm start, in this
  // order and under a new id.
  EXPECT_EQ(track->Calls[0].Taxonomy, Tax("ended", "cold_close"));
  EXPECT_EQ(track->Calls[1].Taxonomy, Tax("online"));
  EXPECT_EQ(track->Calls[2].Taxonomy, Tax("started", "warm_start"));
  EXPECT_NE(service->SessionId(), id);
}

TEST_F(SessionTest, DisposedServiceRefusesEverything) {
  ASSERT_TRUE(service->OnAppStarted());
  // Disposed without a shutdown first; the session id is gone all the same.
  service->Dispose();
  EXPECT_FALSE(service->OnAppPaused());
  EXPECT_FALSE(service->DoTrackFrameTime(GamePhase::InGame, 16.0));
  EXPECT_FALSE(service->OnCrash("x"));
  EXPECT_FALSE(service->SessionId().has_value());
}

}  // namespace
}  // namespace Qavix::Metrics::Analytics::Testing
