#include "sdk/foundation/util/AsyncCache.h"

#include <map>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/tasks/TaskCompletionSource.h"

using Engine::Tasks::Task;
using Engine::Tasks::TaskCompletionSource;
using Qavix::Core::Option;
using Qavix::Core::Util::AsyncCacheBase;

namespace {

// Values are versions: a higher version replaces a lower one. Fetches answer from `source`, at
// once, or fail when `fail` is set.
class VersionCache : public AsyncCacheBase<std::string, int> {
 public:
  explicit VersionCache(int max) : AsyncCacheBase(max) {}

  std::map<std::string, int> source;
  bool fail = false;
  int singleFetches = 0;
  int bulkFetches = 0;

 protected:
  Task<Option<int>> Fetch(const std::string& key) override {
    ++singleFetches;
    if (fail) return Task<Option<int>>::FromException(std::make_exception_ptr(std::runtime_error("fetch")));
    auto it = source.find(key);
    return Task<Option<int>>::FromResult(it == source.end() ? Option<int>::None() : Option<int>::Some(it->second));
  }
  Task<Dictionary> Fetch(const KeySet& keys) override {
    ++bulkFetches;
    Dictionary found;
    for (const auto& key : keys) {
      if (auto it = source.find(key); it != source.end()) found.emplace(key, it->second);
    }
    return Task<Dictionary>::FromResult(found);
  }
  bool IsNewer(const int& original, const int& other) override { return other > original; }
};

TEST(AsyncCacheTest, LeastRecentlyUsedKeyIsEvictedAndFetchedAgain) {
  VersionCache cache(2);
  cache.Update("a", 1);
  cache.Update("b", 1);
  cache.Update("c", 1);
  EXPECT_FALSE(cache.GetDirect("a").IsSet);
  EXPECT_EQ(cache.Count(), 2);
  cache.source["a"] = 5;
  auto a = cache.Get("a");
  EXPECT_EQ(a.Result().Value, 5);
  EXPECT_EQ(cache.singleFetches, 1);
}

TEST(AsyncCacheTest, ReadingAKeyMakesItTheMostRecent) {
  VersionCache cache(2);
  cache.Update("a", 1);
  cache.Update("b", 1);
  EXPECT_TRUE(cache.GetDirect("a").IsSet);
  cache.Update("c", 1);
  EXPECT_TRUE(cache.GetDirect("a").IsSet);
  EXPECT_FALSE(cache.GetDirect("b").IsSet);
}

TEST(AsyncCacheTest, OlderValueIsRefusedButTheKeyStillMovesToTheFront) {
  VersionCache cache(2);
  cache.Update("a", 3);
  cache.Update("b", 1);
  EXPECT_FALSE(cache.Update("a", 2));
  EXPECT_EQ(cache.GetDirect("a").Value, 3);
  cache.Update("c", 1);  // b was least recent
  EXPECT_FALSE(cache.GetDirect("b").IsSet);
  EXPECT_TRUE(cache.Update("a", 4));
}

TEST(AsyncCacheTest, OversizedBulkUpdateEmptiesThenStoresEverything) {
  VersionCache cache(2);
  cache.Update("old", 1);
  auto stored = cache.Update(VersionCache::Dictionary{{"x", 1}, {"y", 1}, {"z", 1}});
  EXPECT_EQ(stored.size(), 3u);
  EXPECT_EQ(cache.Count(), 3);
  EXPECT_FALSE(cache.GetDirect("old").IsSet);
}

TEST(AsyncCacheTest, BulkGetFetchesOnlyWhatIsMissing) {
  VersionCache cache(8);
  cache.Update("a", 1);
  cache.Update("b", 1);
  auto all = cache.Get(VersionCache::KeySet{"a", "b"});
  EXPECT_TRUE(all.IsCompletedSuccessfully());
  EXPECT_EQ(cache.bulkFetches, 0);

  cache.source = {{"c", 2}};
  auto some = cache.Get(VersionCache::KeySet{"a", "c", "nowhere"});
  EXPECT_EQ(some.Result(), (VersionCache::Dictionary{{"a", 1}, {"c", 2}}));
  EXPECT_EQ(cache.bulkFetches, 1);
  EXPECT_EQ(cache.GetDirect("c").Value, 2);
}

TEST(AsyncCacheTest, FailedFetchFailsTheGetAndCachesNothing) {
  VersionCache cache(4);
  cache.fail = true;
  auto r = cache.Get("k");
  ASSERT_TRUE(r.IsFaulted());
  EXPECT_THROW(r.Result(), std::runtime_error);
  EXPECT_EQ(cache.Count(), 0);
  auto absent = VersionCache(4).Get("missing");
  EXPECT_FALSE(absent.Result().IsSet);
}

}  // namespace
