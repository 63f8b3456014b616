/*
 * Runs the login of the operations layer against the loopback server: creating an account, reusing
 * or refreshing a stored token, moving plain secrets, losing protected ones, rejecting unreadable
 * stored texts and retrying a failed creation. Most tests make a first launch, quit, change what
 * is stored or the clock, then launch again and check the requests received and the values kept.
 * Quit and Launch replace only the operations root, so preferences, `_heard` and the server's
 * request log carry over; a test that counts the second launch alone clears them first.
 */
#include "operations/IdentityManager.h"

#include "OperationsFixture.h"
#include "engine/prefs/Preferences.h"
#include "operations/OperationsPersistentStore.h"
#include "tests/engine/platform/CapturedErrors.h"

namespace OperationsTest {
namespace {

using Qavix::Core::Util::DateTime;

constexpr const char* kCreate = "/qis/v2/app/7318642/account/create";
constexpr const char* kRefresh = "/qis/v2/app/7318642/token/refresh";

class IdentityManagerTest : public OperationsFixture {
 protected:
  // The first launch of an installation, up to its login.
  void FirstLaunch() {
    Launch();
    // Launch steps a single frame, while a new account needs a reply over HTTP, hence the wait.
    // The count must start at zero: with an older login still in `_heard` it would go to 2 and
    // never equal 1.
    ASSERT_TRUE(RunUntil([&] { return Heard(SolitaireMessengerEvents::LoginCompleted) == 1; }));
  }

  // A separate object over the folder that SetUp gave the persistent store, so tests read and
  // change secrets without going through the code they check.
  Engine::SecureStorage Secure() const { return Engine::SecureStorage(_folder / "secure"); }
};

TEST_F(IdentityManagerTest, FirstLaunchCreatesOneAccountStoresItAndInstallsTheSession) {
  FirstLaunch();
  EXPECT_EQ(_server->RequestsTo(kCreate).size(), 1u);
  // The server gives 1000 to its first account and 1001 to the next, as the test of lost secrets
  // shows.
  EXPECT_EQ(_services->IdentityManager().PlayerId(), "1000");
  EXPECT_EQ(Engine::Preferences::GetString("PlayerId"), "1000");
  EXPECT_FALSE(Engine::Preferences::GetString("ICId").empty());
  EXPECT_FALSE(Engine::Preferences::GetString("QISTExpiresAt").empty());
  EXPECT_FALSE(Engine::Preferences::HasKey("ICSecret")) << "secrets never reach the plain preferences";
  EXPECT_FALSE(Engine::Preferences::HasKey("QISTToken"));
  EXPECT_FALSE(Secure().Read("ICSecret").value_or("").empty());
  EXPECT_FALSE(Secure().Read("QISTToken").value_or("").empty());
  auto session = _services->ServicesCommon()->Client()->Session();
  ASSERT_TRUE(session);
  EXPECT_EQ(session->Qid().Value(), 1000);
  // The stored token was found non-empty above, so this cannot pass by comparing two empty
  // strings.
  EXPECT_EQ(session->Token(), Secure().Read("QISTToken").value_or(""));
  // The session carries the experiment request that login starts.
  ASSERT_TRUE(RunUntil([&] { return Heard(SolitaireMessengerEvents::ExperimentsAvailable) == 1; }));
  // Checked again after the later frames: the experiment reply must not announce a second login.
  EXPECT_EQ(Heard(SolitaireMessengerEvents::LoginCompleted), 1);
}

TEST_F(IdentityManagerTest, AStoredTokenIsReusedFromFiveSecondsOfValidityAndRefreshedBelow) {
  FirstLaunch();
  const std::string icId = Engine::Preferences::GetString("ICId");
  const std::string secret = Secure().Read("ICSecret").value_or("");
  Quit();
  struct Case {
    double validFor;
    bool refreshed;
  };
  // Filled by the listener at the moment of login, because a count taken after the wait could not
  // tell a refresh before the login from one after it.
  std::size_t refreshesAtLogin = 0;
  SolitaireMessenger::AddListener(SolitaireMessengerEvents::LoginCompleted,
                                  Callback<>(this, [&] { refreshesAtLogin = _server->RequestsTo(kRefresh).size(); }));
  // The two sides of the limit come first: 5.0 s left still reuses the token, 4.9 s refreshes it.
  // A negative value is a token already expired, here by a minute.
  for (Case c : {Case{5.0, false}, Case{3600.0, false}, Case{4.9, true}, Case{-60.0, true}}) {
    SCOPED_TRACE(c.validFor);
    // Read anew in each round, since a refresh in the round before may have stored another expiry.
    const DateTime expires = OperationsPersistentStore::GetPlayerIdExpiresAt();
    // Moves the clock instead of the stored expiry: now = expiry - validFor, so -60 puts now one
    // minute past it. The lambda copies its values because it stays installed after the round,
    // until the next one or TearDown replaces it.
    IdentityManager::UtcNow() = [expires, c] { return expires.AddSeconds(-c.validFor); };
    _heard.clear();
    _server->ClearRequests();
    refreshesAtLogin = 0;
    Launch();
    if (!c.refreshed) {
      EXPECT_EQ(Heard(SolitaireMessengerEvents::LoginCompleted), 1) << "the login completes inside the start step";
      EXPECT_TRUE(_server->RequestsTo(kRefresh).empty());
    } else {
      // The loopback reply can arrive within the start step itself, so what is checked is the order:
      // the refresh had reached the server when the login completed.
      ASSERT_TRUE(RunUntil([&] { return Heard(SolitaireMessengerEvents::LoginCompleted) == 1; }));
      EXPECT_EQ(refreshesAtLogin, 1u);
      EXPECT_EQ(_server->RequestsTo(kRefresh).size(), 1u);
    }
    EXPECT_TRUE(_server->RequestsTo(kCreate).empty());
    EXPECT_EQ(_services->IdentityManager().PlayerId(), "1000");
    EXPECT_EQ(Engine::Preferences::GetString("ICId"), icId) << "a refresh keeps the install credentials";
    EXPECT_EQ(Secure().Read("ICSecret").value_or(""), secret);
    Quit();
  }
}

TEST_F(IdentityManagerTest, PlainSecretsOfAnEarlierVersionMoveToProtectedStorageAndStillLogIn) {
  FirstLaunch();
  const std::string secret = Secure().Read("ICSecret").value_or("");
  const std::string token = Secure().Read("QISTToken").value_or("");
  Quit();
  // An earlier version's install: the secrets in the plain preferences, nothing protected.
  Secure().Delete("ICSecret");
  Secure().Delete("QISTToken");
  // The install id and the expiry are still in the preferences from the first launch, so only the
  // place of the two secrets differs.
  Engine::Preferences::SetString("ICSecret", secret);
  Engine::Preferences::SetString("QISTToken", token);
  // The secrets were deleted through another object, so the persistent store gets a fresh one over
  // the same folder before the launch.
  OperationsPersistentStore::UseSecureStorage(Secure());
  _heard.clear();
  _server->ClearRequests();
  Launch();
  EXPECT_EQ(Heard(SolitaireMessengerEvents::LoginCompleted), 1) << "the moved token is still valid";
  EXPECT_TRUE(_server->RequestsTo(kCreate).empty());
  EXPECT_FALSE(Engine::Preferences::HasKey("ICSecret"));
  EXPECT_FALSE(Engine::Preferences::HasKey("QISTToken"));
  EXPECT_EQ(Secure().Read("ICSecret").value_or(""), secret);
  EXPECT_EQ(Secure().Read("QISTToken").value_or(""), token);
}

TEST_F(IdentityManagerTest, AnAccountWhoseProtectedSecretsAreLostGetsANewAccount) {
  FirstLaunch();
  Quit();
  // The player id and install id stay in the preferences, which leaves an account that is known
  // but has no secret or token.
  std::filesystem::remove_all(_folder / "secure");
  OperationsPersistentStore::UseSecureStorage(Secure());
  _heard.clear();
  Launch();
  ASSERT_TRUE(RunUntil([&] { return Heard(SolitaireMessengerEvents::LoginCompleted) == 1; }));
  // The request log was not cleared: one creation is from the first launch, one from this launch.
  EXPECT_EQ(_server->RequestsTo(kCreate).size(), 2u);
  EXPECT_TRUE(_server->RequestsTo(kRefresh).empty()) << "a refresh with empty credentials can never succeed";
  EXPECT_EQ(_services->IdentityManager().PlayerId(), "1001");
  EXPECT_FALSE(Secure().Read("QISTToken").value_or("").empty());
}

// The account's texts in the preferences that do not read: each is said once naming its key, kept aside and removed,
// and read as absent (a token that expired long ago, no install credentials).
TEST_F(IdentityManagerTest, StoredAccountTextsThatDoNotReadAreSaidOnceAndRemoved) {
  OperationsPersistentStore::UseSecureStorage(Secure());
  // In turn: no number, a number beyond the range of a double, a negative time, and a text that
  // number parsers may accept though it is no time.
  for (const char* text : {"soon", "1e999", "-5", "nan"}) {
    SCOPED_TRACE(text);
    Engine::Preferences::SetString(OperationsPersistentStore::TokenExpiresAtKey, text);
    CapturedErrors captured;
    EXPECT_EQ(OperationsPersistentStore::GetPlayerIdExpiresAt(), DateTime::UnixEpoch());
    // The second read finds the key gone, so it gives the same fallback without adding another
    // error line.
    EXPECT_EQ(OperationsPersistentStore::GetPlayerIdExpiresAt(), DateTime::UnixEpoch());
    ASSERT_EQ(captured.lines.size(), 1u);
    EXPECT_EQ(captured.lines[0].rfind("Stored \"QISTExpiresAt\" is not a time in Unix seconds", 0), 0u)
        << captured.lines[0];
    EXPECT_FALSE(Engine::Preferences::HasKey(OperationsPersistentStore::TokenExpiresAtKey));
  }
  // Trailing characters, no digits, and twenty digits, which is more than 64 bits can hold.
  for (const char* text : {"12a", "x", "99999999999999999999"}) {
    SCOPED_TRACE(text);
    Engine::Preferences::SetString(OperationsPersistentStore::InstallCredentialsIdKey, text);
    CapturedErrors captured;
    EXPECT_EQ(OperationsPersistentStore::GetPlayerIdInstallCredentials(), nullptr);
    EXPECT_EQ(OperationsPersistentStore::GetPlayerIdInstallCredentials(), nullptr);
    ASSERT_EQ(captured.lines.size(), 1u);
    EXPECT_EQ(captured.lines[0].rfind("Stored \"ICId\" is not an install-credentials id", 0), 0u) << captured.lines[0];
    EXPECT_FALSE(Engine::Preferences::HasKey(OperationsPersistentStore::InstallCredentialsIdKey));
  }
}

TEST_F(IdentityManagerTest, AFailedCreationIsRetriedAfterTenSecondsAndWaitsWhileOffline) {
  Loopback::ServicesReply down;
  down.status = 503;
  down.body = "{}";
  // Only the next creation gets the 503; the retry meets the server's normal answer.
  _server->ScriptOnce("POST", kCreate, down);
  Launch();
  ASSERT_TRUE(AwaitRequests(kCreate, 1));
  // The identifier stays listed while the retry waits, which shows that the failure was handled
  // and a wait is running.
  ASSERT_TRUE(RunUntil([&] { return OperationServiceUtils::ActiveRequests().count("identityRequest") == 1; }));
  ASSERT_TRUE(RunUntil([&] { return QueuedWithCounter("errors").size() == 1; }));
  auto errors = QueuedWithCounter("errors");
  EXPECT_EQ(errors[0].Text("kingdom"), "auth");
  EXPECT_EQ(errors[0].Text("phylum"), "LoginOperation");
  EXPECT_EQ(errors[0].Text("class"), "requestDidFailWithError");
  Engine::Reachability::SetOnline(false);
  // Long enough for two ten-second waits to end offline, at about 10 s and 20 s; the third is then
  // under way.
  RunFor(25.0f);
  EXPECT_EQ(_server->RequestsTo(kCreate).size(), 1u) << "nothing is sent while the device is offline";
  EXPECT_EQ(OperationServiceUtils::ActiveRequests().count("identityRequest"), 1u);
  Engine::Reachability::SetOnline(true);
  // About 30 s after the failure the third wait ends, now online, and sends the creation again.
  RunFor(5.0f);
  ASSERT_TRUE(RunUntil([&] { return Heard(SolitaireMessengerEvents::LoginCompleted) == 1; }));
  EXPECT_EQ(_server->RequestsTo(kCreate).size(), 2u);
}

}  // namespace
}  // namespace OperationsTest
