/*
 * The content system is started against a loopback server, once from a server reply and once from
 * an address already in the preferences. Initialize comes first, then replies arrive, and Settle
 * pumps the work until a condition holds. The request counts on the server show which replies led
 * to real work and which were dropped.
 */
#include "customization/ContentUpdateManager.h"

#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "customization/ContentManager.h"
#include "customization/DeckCustomizationCoordinator.h"
#include "engine/prefs/Preferences.h"
#include "tests/customization/CustomizationTestSupport.h"

namespace {

using ContentUpdateTest = CustomizationTest;

class ReloadCounter {
 public:
  ReloadCounter() {
    SolitaireMessenger::AddListener(SolitaireMessengerEvents::ReloadSettings, Callback<>(this, &ReloadCounter::Count));
  }
  ~ReloadCounter() {
    // An equal callback built from the same object and method identifies the listener, so none is
    // left pointing at a destroyed counter.
    SolitaireMessenger::RemoveListener(SolitaireMessengerEvents::ReloadSettings,
                                       Callback<>(this, &ReloadCounter::Count));
  }
  int count = 0;

 private:
  void Count() { ++count; }
};

TEST(ContentManagerTransform, OnlyRemoteLocationsTakeTheServerAddress) {
  using Engine::ContentResourceType;
  struct Case {
    const char* endpoint;
    const char* id;
    ContentResourceType type;
    const char* expected;
  };
  const Case cases[] = {
      {"", "Custom.Server.Address/b", ContentResourceType::AssetBundle, "Custom.Server.Address/b"},
      {"http://h", "Custom.Server.Address/b", ContentResourceType::AssetBundle, "http://h/b"},
      {"http://h", "Custom.Server.Address/c.json", ContentResourceType::Text, "http://h/c.json"},
      {"http://h", "local/c.json", ContentResourceType::Text, "local/c.json"},
      {"http://h", "Custom.Server.Address/x", ContentResourceType::Json, "Custom.Server.Address/x"},
      {"http://Custom.Server.Address", "Custom.Server.Address/a/Custom.Server.Address",
       ContentResourceType::AssetBundle, "http://Custom.Server.Address/a/http://Custom.Server.Address"},
  };
  // Bundles and texts have the marker replaced by the endpoint, while a Json location, an id
  // without the marker and an empty endpoint leave the id as it is. In the last case both markers
  // are replaced, and the marker inside the inserted address is not replaced again.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    ContentManager::ServerEndPoint = c.endpoint;
    EXPECT_EQ(ContentManager::CustomTransform({c.id, c.type}), c.expected);
  }
  // The endpoint is static and would otherwise carry over into later tests.
  ContentManager::ServerEndPoint.clear();
}

TEST_F(ContentUpdateTest, TheFirstReplyStoresTheAddressAndTwoEarlyRepliesInitialiseOnce) {
  SetExperiments();
  BuildDeck();
  ReloadCounter reloads;
  ContentUpdateManager& update = ContentUpdateManager::Instance();
  update.Initialize();
  EXPECT_FALSE(update.ContentManagerInitialized());
  ExperimentsArrive();
  // This comes before the first initialisation has finished. The single reload and the single
  // catalogue request below show that it starts nothing of its own.
  ExperimentsArrive();
  EXPECT_EQ(reloads.count, 1);
  EXPECT_EQ(Engine::Preferences::GetString(ContentUpdateManager::EndpointKey), Address());
  ASSERT_TRUE(Settle([&] { return update.ContentManagerInitialized(); }));
  // Initialisation being done is not enough: the files checked below are written by the caching
  // that follows it.
  ASSERT_TRUE(Settle([&] { return !update.UpdateCheckInProgress() && !update.ContentCacheInProgress(); }));
  EXPECT_EQ(server.RequestsTo("/content/catalog.json").size(), 1u);
  EXPECT_EQ(server.RequestsTo("/content/catalog.hash").size(), 1u);
  // The pre-download fetched the first deck and the two preview and background bundles.
  EXPECT_TRUE(std::filesystem::exists(cache / "content" / "deck_Royals_Mid.png"));
  EXPECT_TRUE(std::filesystem::exists(cache / "content" / "backgrounds.json"));
  EXPECT_TRUE(std::filesystem::exists(cache / "content" / "deck_previews.png"));

  // A later reply only checks again; an update raises AssetsUpdated.
  int updates = 0;
  ContentManager::SubscribeAssetsUpdated([&] { ++updates; });
  // The catalogue hash now differs from the cached one, so the next check finds an update.
  server.Content().BumpVersion();
  ExperimentsArrive();
  EXPECT_TRUE(update.UpdateCheckInProgress());
  ExperimentsArrive();  // cancelled while the first check runs
  ASSERT_TRUE(Settle([&] { return !update.UpdateCheckInProgress() && !update.ContentCacheInProgress(); }));
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(reloads.count, 1);
  // One request from the start and one from the later check; the cancelled reply added none.
  EXPECT_EQ(server.RequestsTo("/content/catalog.hash").size(), 2u);
}

TEST_F(ContentUpdateTest, AStoredAddressInitialisesAtStartAndAFailureIsTriedAgainAtTheNextReply) {
  Engine::Preferences::SetString(ContentUpdateManager::EndpointKey, Address());
  Loopback::ScriptedReply down;
  down.status = 503;
  // The scripted 503 answers one request, so the retry after the next reply gets the real
  // catalogue.
  server.ScriptOnce("GET", "/content/catalog.json", down);
  int initialized = 0;
  ContentManager::SubscribeOnInitialized([&] { ++initialized; });
  ContentUpdateManager& update = ContentUpdateManager::Instance();
  update.Initialize();
  SettleAll();
  EXPECT_FALSE(update.ContentManagerInitialized());
  // A failed start must not raise the initialised event; it comes once, after the retry.
  EXPECT_EQ(initialized, 0);
  SetExperiments();
  ExperimentsArrive();
  ASSERT_TRUE(Settle([&] { return update.ContentManagerInitialized(); }));
  EXPECT_EQ(initialized, 1);
}

}  // namespace
