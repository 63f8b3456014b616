#include "sdk/services/track/TrackAppLoadIdProvider.h"

#include <gtest/gtest.h>

#include <vector>

#include "TrackTestDoubles.h"
#include "sdk/foundation/util/InMemoryPreferences.h"

namespace Qavix::Qdk::Services::Track {
namespace {

// Records the count calls the provider reports through it.
class RecordingTrackService : public ScriptedTrackService {
 public:
  TrackTask LogCount(const std::string& counter, std::optional<std::int64_t> value, const std::optional<Taxonomy>& t,
                     const OptText&, std::optional<bool>, std::optional<double>, OptTime, const OptText&) override {
    Counts.emplace_back(counter, value.value_or(0));
    Taxonomies.push_back(t);
    return TrackTask::FromResult(TrackResult::Success());
  }
  std::vector<std::pair<std::string, std::int64_t>> Counts;
  std::vector<std::optional<Taxonomy>> Taxonomies;
};

TrackAppLoadIdProvider::DeviceFacts Facts() {
  TrackAppLoadIdProvider::DeviceFacts f;
  f.operatingSystem = "Android OS 13";
  f.deviceModel = "Unknown";
  f.locale = "en-US";
  return f;
}

class TrackAppLoadIdProviderTest : public testing::Test {
 protected:
  std::unique_ptr<TrackAppLoadIdProvider> MakeProvider() {
    return std::make_unique<TrackAppLoadIdProvider>(_prefs, _client, _hooks, std::string("1.2.3"), false, &Facts);
  }
  std::int64_t CountValue(const std::string& counter) const {
    for (const auto& [name, value] : _track.Counts)
      if (name == counter) return value;
    ADD_FAILURE() << "no report " << counter;
    return 0;
  }
  bool Reported(const std::string& counter) const {
    for (const auto& c : _track.Counts)
      if (c.first == counter) return true;
    return false;
  }

  std::shared_ptr<Qavix::Core::Util::InMemoryPreferences> _prefs =
      std::make_shared<Qavix::Core::Util::InMemoryPreferences>();
  std::shared_ptr<SessionOnlyServiceClient> _client = std::make_shared<SessionOnlyServiceClient>();
  std::shared_ptr<TrackHooks> _hooks = std::make_shared<TrackHooks>();
  RecordingTrackService _track;
};

TEST_F(TrackAppLoadIdProviderTest, ColdStartStoresTheIdAndReportsTheLaunch) {
  std::optional<std::int64_t> raised;
  _hooks->AppLoadIdInitialized.Add([&](const void*, const AppLoadIdInitializedEventArgs& e) { raised = e.AppLoadId; });
  auto provider = MakeProvider();
  const auto id = provider->InitializeAppLoadId(&_track);
  ASSERT_TRUE(id);
  EXPECT_EQ(*id & 1, 1);
  EXPECT_EQ(raised, id);
  EXPECT_EQ(_prefs->GetLong(TrackAppLoadIdProvider::ColdAppLoadIdKey, 0), *id);
  EXPECT_EQ(_client->LastAppLoadIdHeader, *id - 1);
  EXPECT_EQ(provider->CurrentAppLoadId(&_track), id);
  EXPECT_EQ(CountValue("cold_app_load_id"), *id) << "the first launch has no earlier cold id";
  EXPECT_EQ(CountValue("server_load_id"), *id - 1);
  ASSERT_TRUE(Reported("qdk_version"));
  EXPECT_TRUE(Reported("qdk_language"));
  EXPECT_TRUE(Reported("client_build_version"));
  EXPECT_TRUE(Reported("client_os_version"));
  EXPECT_FALSE(Reported("client_model_version")) << "unknown facts are left out";
  EXPECT_FALSE(Reported("client_make"));
  for (std::size_t i = 0; i < _track.Counts.size(); ++i) {
    if (_track.Counts[i].first == "locale") { EXPECT_EQ(_track.Taxonomies[i]->Kingdom(), "en_US"); }
    if (_track.Counts[i].first == "qdk_language") { EXPECT_EQ(_track.Taxonomies[i]->Phylum(), "cpp"); }
  }
}

TEST_F(TrackAppLoadIdProviderTest, GettersCreateTheColdIdQuietlyOnce) {
  int raised = 0;
  _hooks->AppLoadIdInitialized.Add([&](const void*, const AppLoadIdInitializedEventArgs&) { ++raised; });
  auto provider = MakeProvider();
  EXPECT_FALSE(provider->KnownAppLoadId());
  const auto a = provider->CurrentAppLoadId(&_track);
  const auto b = provider->ColdAppLoadId(&_track);
  EXPECT_EQ(a, b);
  EXPECT_EQ(raised, 0);
  int reports = 0;
  for (const auto& c : _track.Counts) reports += c.first == "cold_app_load_id";
  EXPECT_EQ(reports, 1);
}

// A call stamped before app start makes the launch's cold id; app start then announces that id
// instead of making a second one, which counted the launch twice.
TEST_F(TrackAppLoadIdProviderTest, AppStartAfterAStampedCallAnnouncesTheSameColdId) {
  std::vector<std::int64_t> raised;
  _hooks->AppLoadIdInitialized.Add(
      [&](const void*, const AppLoadIdInitializedEventArgs& e) { raised.push_back(e.AppLoadId); });
  auto provider = MakeProvider();
  const auto stamped = provider->CurrentAppLoadId(&_track);
  const auto initialized = provider->InitializeAppLoadId(&_track);
  EXPECT_EQ(initialized, stamped);
  EXPECT_EQ(raised, std::vector<std::int64_t>{*stamped});
  EXPECT_EQ(_prefs->GetLong(TrackAppLoadIdProvider::ColdAppLoadIdKey, 0), *stamped);
  int reports = 0;
  for (const auto& c : _track.Counts) reports += c.first == "cold_app_load_id";
  EXPECT_EQ(reports, 1);
  // A later start of the same provider (the app started again after a shutdown) is a new launch.
  const auto again = provider->InitializeAppLoadId(&_track);
  EXPECT_NE(again, stamped);
}

TEST_F(TrackAppLoadIdProviderTest, SecondLaunchReportsTheFirstLaunchesColdId) {
  const auto first = MakeProvider()->InitializeAppLoadId(&_track);
  _track.Counts.clear();
  const auto second = MakeProvider()->InitializeAppLoadId(&_track);
  EXPECT_NE(first, second);
  EXPECT_EQ(CountValue("cold_app_load_id"), *first);
}

TEST_F(TrackAppLoadIdProviderTest, RefreshBeforeLoginQueuesItsReportThroughTheService) {
  auto provider = MakeProvider();
  const auto cold = *provider->InitializeAppLoadId(&_track);
  _track.Counts.clear();
  const auto warm = provider->RefreshAppLoadId(&_track);
  ASSERT_TRUE(warm);
  EXPECT_NE(*warm, cold);
  EXPECT_EQ(provider->CurrentAppLoadId(&_track), warm);
  EXPECT_EQ(provider->ColdAppLoadId(&_track), cold);
  EXPECT_EQ(_client->LastAppLoadIdHeader, *warm - 1);
  EXPECT_EQ(CountValue("warm_app_load_id"), cold);
  EXPECT_EQ(CountValue("server_load_id"), *warm - 1);
  EXPECT_EQ(_track.Pending(), 0u) << "no direct post before login";
  EXPECT_FALSE(_prefs->HasKey(TrackAppLoadIdProvider::WarmAppLoadIdKey)) << "the queued report is kept on disk";
}

TEST_F(TrackAppLoadIdProviderTest, FailedWarmReportIsRepeatedAtTheNextRefresh) {
  _client->LogIn(5);
  auto provider = MakeProvider();
  const auto cold = *provider->InitializeAppLoadId(&_track);
  _track.Counts.clear();
  provider->RefreshAppLoadId(&_track);
  ASSERT_EQ(_track.Pending(), 1u);
  EXPECT_EQ(_track.PendingCalls().size(), 2u);
  _track.FailRetryable();
  EXPECT_TRUE(_prefs->HasKey(TrackAppLoadIdProvider::WarmAppLoadIdKey));

  provider->RefreshAppLoadId(&_track);
  EXPECT_EQ(CountValue("warm_app_load_id"), cold) << "the unreported refresh is reported first";
  _track.Deliver();
  EXPECT_FALSE(_prefs->HasKey(TrackAppLoadIdProvider::WarmAppLoadIdKey));
}

}  // namespace
}  // namespace Qavix::Qdk::Services::Track
