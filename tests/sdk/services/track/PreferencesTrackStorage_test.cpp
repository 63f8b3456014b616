#include "sdk/services/track/PreferencesTrackStorage.h"

#include <gtest/gtest.h>

#include "sdk/foundation/util/InMemoryPreferences.h"
#include "sdk/services/track/JsonTrackCallFactory.h"

namespace Qavix::Qdk::Services::Track {
namespace {

class PreferencesTrackStorageTest : public testing::Test {
 protected:
  std::unique_ptr<PreferencesTrackStorage> Make() {
    auto store = std::make_unique<PreferencesTrackStorage>(_prefs, _factory, "p_", 1);
    store->OnTrackCallsLoaded.Add([this](const void*, const TrackCallEventArgs& e) { _loaded.push_back(e.TrackCall); });
    return store;
  }
  TrackCallPtr Call(int i) const {
    return _factory->FromString("\"n\":" + std::to_string(i), "count", TrackCallTag::None);
  }

  std::shared_ptr<Qavix::Core::Util::InMemoryPreferences> _prefs =
      std::make_shared<Qavix::Core::Util::InMemoryPreferences>();
  std::shared_ptr<JsonTrackCallFactory> _factory = std::make_shared<JsonTrackCallFactory>();
  std::vector<TrackCallPtr> _loaded;
};

TEST_F(PreferencesTrackStorageTest, KeysOfABatch) {
  auto store = Make();
  store->Init();
  store->Store(Call(1));
  store->Store(Call(2));
  EXPECT_EQ(_prefs->GetString("p_PreferencesTrackStorage-0"),
            "{\"trackCall\":\"\\\"n\\\":1\"},count|v1\n{\"trackCall\":\"\\\"n\\\":2\"},count|v1");
  EXPECT_EQ(_prefs->GetInt("p_PreferencesTrackStorage-0-cnt"), 2);
  EXPECT_FALSE(_prefs->HasKey("p_PreferencesTrackStorage-MaxBatchId")) << "set once a later batch gets a job";
  EXPECT_FALSE(_prefs->IsChanged()) << "saved after each store";
}

TEST_F(PreferencesTrackStorageTest, ABatchKeepsItsNewestHundredJobs) {
  auto store = Make();
  store->Init();
  for (int i = 0; i < 150; ++i) store->Store(Call(i));
  EXPECT_EQ(_prefs->GetInt("p_PreferencesTrackStorage-0-cnt"), 150);
  store->Dispose();
  Make()->Init();
  ASSERT_EQ(_loaded.size(), 100u);
  EXPECT_EQ(_loaded.front()->SerializeData(), "\"n\":50");
  EXPECT_EQ(_loaded.back()->SerializeData(), "\"n\":149");
  EXPECT_FALSE(_prefs->HasKey("p_PreferencesTrackStorage-0"));
}

TEST_F(PreferencesTrackStorageTest, BatchesCycleAndEndBatchForgetsOne) {
  auto store = Make();
  store->Init();
  store->Store(Call(1));
  EXPECT_EQ(store->BeginBatch(), 0);
  store->Store(Call(2));
  EXPECT_EQ(_prefs->GetInt("p_PreferencesTrackStorage-MaxBatchId"), 1);
  store->EndBatch(0);
  EXPECT_FALSE(_prefs->HasKey("p_PreferencesTrackStorage-0"));
  EXPECT_EQ(store->BeginBatch(), 1);
  store->Store(Call(3));
  EXPECT_EQ(_prefs->GetString("p_PreferencesTrackStorage-0"), "{\"trackCall\":\"\\\"n\\\":3\"},count|v1")
      << "a batch that becomes current again starts empty";
  store->Dispose();
  Make()->Init();
  ASSERT_EQ(_loaded.size(), 2u);
  EXPECT_EQ(_loaded[0]->SerializeData(), "\"n\":3");
  EXPECT_EQ(_loaded[1]->SerializeData(), "\"n\":2");
}

TEST_F(PreferencesTrackStorageTest, DamagedPiecesAreSkippedAndCounted) {
  _prefs->SetString("p_PreferencesTrackStorage-0",
                    "{\"trackCall\":\"\\\"n\\\":1\"},count|v1\nbroken\n\n{\"trackCall\":\"\\\"n\\\":2\"},count|v9");
  auto store = Make();
  store->Init();
  ASSERT_EQ(_loaded.size(), 1u);
  EXPECT_EQ(store->Inner().SkippedCount(), 2);
}

TEST_F(PreferencesTrackStorageTest, InitNeedsAListener) {
  PreferencesTrackStorage store(_prefs, _factory, "p_", 1);
  store.Init();
  store.Store(Call(1));
  EXPECT_FALSE(_prefs->HasKey("p_PreferencesTrackStorage-0")) << "not initialised: nothing kept";
}

}  // namespace
}  // namespace Qavix::Qdk::Services::Track
