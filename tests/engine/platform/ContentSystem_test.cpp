/*
 * Exercises the content system against a loopback HTTP server: reading the catalogue, downloading
 * bundles into a cache folder, loading atlases from them and counting references. A request goes
 * out through the HTTP service, its completion is posted to a queue, and Settle runs that queue
 * and pumps the content system until the awaited callback has come. Other tests script bad replies
 * from the server or damage the cache and check that the data is refused or fetched again.
 * Everything but the built-in atlases needs a successful Initialize first.
 */
#include "engine/platform/ContentSystem.h"

#include "engine/net/HttpService.h"
#include "tests/support/PostedCompletions.h"
#include "tools/loopback/ServicesServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

namespace {

using Engine::ContentAtlas;
using Engine::ContentLocation;
using Engine::ContentResourceType;
using Engine::ContentSystem;
using Engine::Net::HttpService;
using namespace std::chrono_literals;

// Placeholder found in the catalogue's locations. The server's port is known only once it runs, so
// the real address is put in when a location is resolved.
constexpr const char* Token = "Custom.Server.Address";

// Members are destroyed in reverse order: the content system goes before the HTTP service it
// points to, and the server goes last of these. Keep that order when adding members.
class ContentSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.Start());
    // The loopback's bundles are painted once per process, when first asked for: a few seconds under
    // the sanitizers, far more on a loaded machine. They are painted here, before any bounded wait.
    (void)server.Content().CatalogueText();
    // Completions are queued here and run inside Settle, so the callbacks do not touch the test's
    // variables at other times.
    http.SetCompletionPoster([this](HttpService::Action action) { completions.Post(std::move(action)); });
    // The test's own name is part of the path, so no test sees files cached by another.
    cache = std::filesystem::temp_directory_path() /
            ("content-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(cache);
    content.SetCacheFolder(cache);
    const std::string address = "http://127.0.0.1:" + std::to_string(server.Port());
    content.SetInternalIdTransform([address](const ContentLocation& location) {
      std::string id = location.id;
      // Searches again from the start after each replacement, so every occurrence is replaced. The
      // loop ends because the address does not itself contain the placeholder.
      for (auto at = id.find(Token); at != std::string::npos; at = id.find(Token)) {
        id.replace(at, std::char_traits<char>::length(Token), address);
      }
      return id;
    });
  }
  void TearDown() override { std::filesystem::remove_all(cache); }

  // Runs network completions and the content system's queue until `done` holds (waiting on posts,
  // never sleeping).
  template <typename Predicate>
  bool Settle(Predicate done) {
    // Bounded at 20 seconds: a callback that never comes yields false here and does not hang the
    // test.
    return completions.Settle([this] { content.Pump(); }, done, 20s);
  }

  // Can be called again after a failure. An answer that never comes counts as a failed check and
  // also returns false.
  bool Initialize() {
    std::optional<bool> result;
    content.Initialize([&](bool ok) { result = ok; });
    EXPECT_TRUE(Settle([&] { return result.has_value(); }));
    return result.value_or(false);
  }

  // Loads an atlas and waits for the answer, which is null when the load is refused. The counter
  // catches a callback that is run twice while settling.
  ContentAtlas Load(const std::string& key) {
    bool answered = false;
    ContentAtlas atlas;
    int calls = 0;
    content.LoadAtlas(key, [&](ContentAtlas a) {
      ++calls;
      answered = true;
      atlas = std::move(a);
    });
    EXPECT_TRUE(Settle([&] { return answered; }));
    EXPECT_EQ(calls, 1);
    return atlas;
  }

  // There is no Settle here, so the callback has to run before GetDownloadSize returns. If it did
  // not, the starting value of -1 would fail both the "greater than 0" and the "equal to 0"
  // checks.
  std::optional<std::int64_t> DownloadSize(const std::string& key) {
    std::optional<std::int64_t> size = -1;
    content.GetDownloadSize(key, [&](std::optional<std::int64_t> s) { size = s; });
    return size;
  }

  Loopback::ServicesServer server;
  PostedCompletions completions;  // outlives the HTTP engine that posts into it
  HttpService http;
  ContentSystem content{&http};
  std::filesystem::path cache;
};

TEST_F(ContentSystemTest, ADeckDownloadsIntoTheCacheLoadsOnceAndCountsItsReferences) {
  ASSERT_TRUE(Initialize());
  EXPECT_TRUE(content.Locate("RoyalsMid"));
  EXPECT_TRUE(content.Locate("Backgrounds"));
  EXPECT_FALSE(content.Locate("RoyalsHigh"));
  EXPECT_GT(DownloadSize("RoyalsMid").value_or(0), 0);

  ContentAtlas first = Load("RoyalsMid");
  ASSERT_TRUE(first);
  // 160 sprites in all. The names sampled below show the split: "0" to "53" are 54, large and
  // small opened ones numbered 0 to 51 are 104, and the two closed ones make up the rest.
  EXPECT_EQ(first->SpriteCount(), 54 + 104 + 2);
  for (const char* name : {"0", "51", "52", "53", "LargeOpened0", "SmallOpened51", "TabletClosed", "PhoneClosed"}) {
    EXPECT_TRUE(first->GetSprite(name)) << name;
  }
  EXPECT_TRUE(std::filesystem::exists(cache / "content" / "deck_Royals_Mid.png"));
  EXPECT_EQ(DownloadSize("RoyalsMid"), 0);
  // Taken before the second load, so that an equal count afterwards shows that the load made no
  // new request for the texture.
  const std::size_t requests = server.RequestsTo("/content/bundles/deck_Royals_Mid.png").size();
  ContentAtlas second = Load("RoyalsMid");
  // Compares pointers: the second load hands out the same atlas and only raises the reference
  // count, so each load needs its own Release.
  EXPECT_EQ(second, first);
  EXPECT_EQ(content.ReferenceCount("RoyalsMid"), 2);
  EXPECT_EQ(server.RequestsTo("/content/bundles/deck_Royals_Mid.png").size(), requests);
  content.Release(first);
  content.Release(second);
  EXPECT_EQ(content.ReferenceCount("RoyalsMid"), 0);
}

TEST_F(ContentSystemTest, ACachedFileThatNoLongerMatchesIsDownloadedAgain) {
  ASSERT_TRUE(Initialize());
  bool done = false;
  // The flag takes the result, not just the fact of an answer, so a failed download lets Settle
  // run out and stops the test.
  content.DownloadDependencies("Backgrounds", [&](bool ok) { done = ok; });
  ASSERT_TRUE(Settle([&] { return done; }));
  // Seven bytes in place of the texture. The cached file exists but no longer fits the catalogue,
  // so the download size goes back above 0 and the next load must replace it.
  std::ofstream(cache / "content" / "backgrounds.png", std::ios::binary | std::ios::trunc) << "garbage";
  EXPECT_GT(DownloadSize("Backgrounds").value_or(0), 0);
  ContentAtlas atlas = Load("Backgrounds");
  ASSERT_TRUE(atlas);
  EXPECT_TRUE(atlas->GetSprite("Meadow"));
}

TEST_F(ContentSystemTest, BundlesThatDoNotMatchTheCatalogueAreRefused) {
  ASSERT_TRUE(Initialize());
  struct Case {
    const char* name;
    const char* path;
    std::string body;
  };
  // Both replies arrive as successful responses. The second is even valid JSON, so it is the
  // mismatch with the catalogue that must get it refused.
  const Case cases[] = {
      {"texture of another size", "/content/bundles/backgrounds.png", "\x89PNG\r\n\x1a\n-short"},
      {"rectangles of another size", "/content/bundles/background_previews.json", "{\"sprites\":[]}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Loopback::ScriptedReply reply;
    reply.body = c.body;
    server.Script("GET", c.path, reply);
  }
  EXPECT_FALSE(Load("Backgrounds"));
  EXPECT_FALSE(Load("BackgroundPreviewsRemote"));
  // A refused texture must not stay in the cache, where a later load could pick it up.
  EXPECT_FALSE(std::filesystem::exists(cache / "content" / "backgrounds.png"));
  // An unknown key is answered as well, with null, so the caller is not left waiting.
  EXPECT_EQ(Load("NoSuchKey"), nullptr);
}

TEST_F(ContentSystemTest, UnsafeOrMalformedCataloguesFailInitialisation) {
  // Used without its opening brace: substr(1) leaves the two members and the closing brace, which
  // completes an object begun with the url.
  const std::string ok = R"({"png":{"size":10,"crc32":"0000abcd"},"json":{"size":10,"crc32":"0000abcd"}})";
  // In order: text that is not JSON, keys given as a list, three bundle names with path parts or
  // double dots, a size of 0, a key naming a bundle that is not there, and an unknown resource
  // type. Bundle names become file names in the cache, so "a..b" is refused although it has no
  // slash.
  const std::string cases[] = {
      "not json",
      R"({"bundles":{},"keys":[]})",
      R"({"bundles":{"../etc":{"url":"x",)" + ok.substr(1) + R"(},"keys":{}})",
      R"({"bundles":{"a/b":{"url":"x",)" + ok.substr(1) + R"(},"keys":{}})",
      R"({"bundles":{"a..b":{"url":"x",)" + ok.substr(1) + R"(},"keys":{}})",
      R"({"bundles":{"a":{"url":"x","png":{"size":0,"crc32":"0000abcd"},"json":{"size":1,"crc32":"0000abcd"}}},"keys":{}})",
      R"({"bundles":{},"keys":{"K":{"bundle":"missing","type":"SpriteAtlas"}}})",
      R"({"bundles":{"a":{"url":"x",)" + ok.substr(1) + R"(},"keys":{"K":{"bundle":"a","type":"Code"}}})",
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(text);
    Loopback::ScriptedReply reply;
    reply.body = text;
    server.Script("GET", "/content/catalog.json", reply);
    EXPECT_FALSE(Initialize());
    EXPECT_FALSE(content.IsInitialized());
  }
}

TEST_F(ContentSystemTest, OfflineOnlyTheBuiltInAtlasesAreThere) {
  // Built-in atlases come from a factory, not from the catalogue, so they can be located and
  // loaded after Initialize has failed, with a download size of 0.
  content.RegisterBuiltIn("DeckPreviewsLocal", [] {
    Engine::Render::SpriteAtlas::Entry box;
    box.name = "NormalBigBox";
    box.rect = {0, 0, 4, 4};
    return Engine::Render::SpriteAtlas("local", Engine::Render::Surface(4, 4), {box});
  });
  Loopback::ScriptedReply down;
  down.status = 503;
  server.Script("GET", "/content/catalog.json", down);
  EXPECT_FALSE(Initialize());
  EXPECT_FALSE(content.Locate("RoyalsMid"));
  EXPECT_TRUE(content.Locate("DeckPreviewsLocal"));
  EXPECT_EQ(DownloadSize("DeckPreviewsLocal"), 0);
  ContentAtlas local = Load("DeckPreviewsLocal");
  ASSERT_TRUE(local);
  EXPECT_TRUE(local->GetSprite("NormalBigBox"));
  // Starts as true, so the check below passes only if the callback has run and reported failure,
  // and it must do so before the call returns.
  bool checked = true;
  content.CheckForCatalogUpdates([&](bool ok, bool) { checked = ok; });
  EXPECT_FALSE(checked);
}

TEST_F(ContentSystemTest, UpdateChecksCompareTheHashAndUpdatesReplaceTheCatalogue) {
  ASSERT_TRUE(Initialize());
  // Gives two flags: whether the check itself worked, and whether the server's catalogue differs
  // from the one in use.
  auto check = [this] {
    std::optional<std::pair<bool, bool>> answer;
    content.CheckForCatalogUpdates([&](bool ok, bool update) { answer = {ok, update}; });
    EXPECT_TRUE(Settle([&] { return answer.has_value(); }));
    return answer.value_or(std::pair{false, false});
  };
  EXPECT_EQ(check(), std::pair(true, false));
  // Changing the catalogue on the server is enough for the check to report an update, but only
  // UpdateCatalogs puts it into use. After that the key is gone and the check reports no
  // difference.
  server.Content().RemoveKey("EmberMid");
  EXPECT_EQ(check(), std::pair(true, true));
  std::optional<bool> updated;
  content.UpdateCatalogs([&](bool ok) { updated = ok; });
  ASSERT_TRUE(Settle([&] { return updated.has_value(); }));
  EXPECT_TRUE(*updated);
  EXPECT_FALSE(content.Locate("EmberMid"));
  EXPECT_EQ(check(), std::pair(true, false));
}

}  // namespace
