#include "sdk/services/identity/AccountCreated.h"

#include <gtest/gtest.h>

#include "sdk/foundation/json/ParseException.h"
#include "sdk/services/identity/AccountImpersonated.h"
#include "sdk/services/identity/AttachConflictDetails.h"
#include "sdk/services/identity/IdentityServiceError.h"
#include "sdk/services/identity/LoginCredentials.h"
#include "sdk/services/identity/SecurityChallengeInfo.h"

namespace {

using namespace Qavix::Qdk::Services::Identity;
using Qavix::Core::Json::JsonReader;
using Qavix::Core::Util::Snid;
using Qavix::Qdk::Services::Common::Pid;
using Qavix::Qdk::Services::Common::Qid;

template <typename T>
std::shared_ptr<T> ParseText(const std::string& text) {
  JsonReader reader(text);
  return T::Parse(reader);
}

// Each record's written form read back gives an equal record, and writing that again gives the
// same text.
template <typename T>
void ExpectRoundTrip(const T& record) {
  const std::string text = record.ToJson().ToString();
  auto back = ParseText<T>(text);
  ASSERT_TRUE(back) << text;
  EXPECT_TRUE(back->Equals(record)) << text;
  EXPECT_EQ(back->ToJson().ToString(), text);
}

TEST(IdentityRecordsTest, RoundTripsEveryRecord) {
  const Detail::DateTime issued = Detail::FromUnixSeconds(1600000000);
  const Detail::DateTime expires = Detail::FromUnixSeconds(1600007200);
  auto contexts = std::make_shared<QisToken::Contexts>(
      QisToken::Contexts{AuthenticationMethod::QavixSso, AuthenticationMethod::Facebook});
  auto logins = std::make_shared<GameAccount::LoginList>(
      GameAccount::LoginList{{Snid::QisGameAccount, Qid(77)}, {Snid::Facebook, Qid(12)}});

  ExpectRoundTrip(InstallCredentials(123, std::string("s3cret")));
  ExpectRoundTrip(LoginCredentials(AuthenticationMethod::QavixEmailPassword, std::string("a@b.c"), std::string("pw")));
  ExpectRoundTrip(GameAccount(true, 5061, logins, Pid(77)));
  ExpectRoundTrip(QisToken(std::string("tok"), issued, expires, contexts));
  ExpectRoundTrip(SsoToken(std::string("sso"), issued, contexts));
  ExpectRoundTrip(UserAccount(Qid(9), std::string("Ann"),
                              std::make_shared<EmailState>(std::string("a@b.c"), true, false),
                              std::make_shared<FacebookState>(true)));
  ExpectRoundTrip(UserAccount(Qid(9), std::string("Bo"), nullptr, nullptr));
  ExpectRoundTrip(IdentityServiceError(403, IdentityServiceErrorCategory::InvalidAuthToken, std::string("bad code"),
                                       std::string("later")));
  ExpectRoundTrip(AttachConflictDetails(Pid(31)));
  ExpectRoundTrip(SecurityChallengeInfo(
      std::make_shared<SecurityChallengeInfo::Option>(std::string("1"), std::string("fb")), nullptr, nullptr));
  ExpectRoundTrip(AccountCreated(
      std::make_shared<InstallCredentials>(5, std::string("x")), std::make_shared<GameAccount>(true, 1, logins, Pid(5)),
      std::make_shared<QisToken>(std::string("t"), issued, expires, contexts), nullptr, nullptr));
}

TEST(IdentityRecordsTest, InstallCredentialsWithUnparsableIdKeepTheSecret) {
  auto record = ParseText<InstallCredentials>(R"({"id":"12a","secret":"s"})");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->Identifier, 0);
  EXPECT_EQ(record->Secret, "s");
}

TEST(IdentityRecordsTest, ExpiryTextIsUnixSecondsAndANumberAborts) {
  auto token = ParseText<QisToken>(R"({"token":"t","expires_at":"1600000000"})");
  ASSERT_TRUE(token);
  EXPECT_EQ(token->ExpiresAt, Qavix::Core::Util::DateTime::FromParts(2020, 9, 13, 12, 26, 40));
  EXPECT_ANY_THROW(ParseText<QisToken>(R"({"token":"t","expires_at":1600000000})"));
}

// A second beyond the years a date-time holds reads as the zero date-time, as text that does not parse does; a
// reply that far out never overflows the conversion.
TEST(IdentityRecordsTest, ASecondBeyondTheYearsADateTimeHoldsReadsAsTheZeroDateTime) {
  using Qavix::Core::Util::DateTime;
  for (const char* seconds :
       {"170000700000000", "-170000700000000", "9223372036854775807", "253402300800", "-62135596801", "soon"}) {
    SCOPED_TRACE(seconds);
    auto token = ParseText<QisToken>(std::string(R"({"token":"t","issued_at":")") + seconds + R"(","expires_at":")" +
                                     seconds + R"("})");
    ASSERT_TRUE(token);
    EXPECT_EQ(token->IssuedAt, DateTime{});
    EXPECT_EQ(token->ExpiresAt, DateTime{});
  }
  auto last = ParseText<QisToken>(R"({"expires_at":"253402300799"})");
  ASSERT_TRUE(last);
  EXPECT_EQ(last->ExpiresAt, DateTime::FromParts(9999, 12, 31, 23, 59, 59));
  auto first = ParseText<QisToken>(R"({"expires_at":"-62135596800"})");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->ExpiresAt, DateTime::FromParts(1, 1, 1));
}

TEST(IdentityRecordsTest, AuthContextKeepsKnownTextsOnly) {
  auto token = ParseText<QisToken>(R"({"auth_context":["SSO","GPG","FB",null]})");
  ASSERT_TRUE(token && token->AuthenticationContexts);
  EXPECT_EQ(*token->AuthenticationContexts,
            (QisToken::Contexts{AuthenticationMethod::QavixSso, AuthenticationMethod::Facebook}));
  auto empty = ParseText<SsoToken>(R"({"auth_context":[]})");
  ASSERT_TRUE(empty && empty->AuthenticationContexts);
  EXPECT_TRUE(empty->AuthenticationContexts->empty());
}

TEST(IdentityRecordsTest, LoginsDropUndefinedNetworksAndRejectRepeats) {
  auto account =
      ParseText<GameAccount>(R"({"player_id":"5","logins":[{"sn_id":1,"qid":"10"},{"sn_id":999,"qid":"11"}]})");
  ASSERT_TRUE(account && account->Logins);
  ASSERT_EQ(account->Logins->size(), 1u);
  EXPECT_EQ(account->Logins->front().first, Snid::Facebook);
  EXPECT_EQ(account->Logins->front().second, Qid(10));
  EXPECT_ANY_THROW(ParseText<GameAccount>(R"({"logins":[{"sn_id":1,"qid":"10"},{"sn_id":1,"qid":"12"}]})"));
}

TEST(IdentityRecordsTest, LoginOrderMattersForEquality) {
  auto a =
      std::make_shared<GameAccount::LoginList>(GameAccount::LoginList{{Snid::Facebook, Qid(1)}, {Snid::Steam, Qid(2)}});
  auto b =
      std::make_shared<GameAccount::LoginList>(GameAccount::LoginList{{Snid::Steam, Qid(2)}, {Snid::Facebook, Qid(1)}});
  EXPECT_FALSE(GameAccount(true, 1, a, Pid(1)).Equals(GameAccount(true, 1, b, Pid(1))));
}

TEST(IdentityRecordsTest, ErrorRecordReadsCategoryAndDetail) {
  auto error = ParseText<IdentityServiceError>(
      R"({"code":403,"category":"qis.auth.codeInvalid","message":"m","detail":{"a":1},"other":[1]})");
  ASSERT_TRUE(error);
  EXPECT_EQ(error->Code, 403);
  EXPECT_EQ(error->Category, IdentityServiceErrorCategory::InvalidAuthToken);
  EXPECT_EQ(error->Message, "m");
  EXPECT_EQ(error->Detail, R"({"a":1})");
  auto unknown = ParseText<IdentityServiceError>(R"({"category":"qis.nope"})");
  EXPECT_EQ(unknown->Category, IdentityServiceErrorCategory::Unknown);
}

struct CategoryKeyCase {
  IdentityServiceErrorCategory category;
  const char* key;
};

constexpr CategoryKeyCase kCategoryKeys[] = {
    {IdentityServiceErrorCategory::ExtLoginAttachedToDifferentAccount,
     "qis.account.extLoginAttachedToDifferentAccount"},
    {IdentityServiceErrorCategory::AuthMethodAlreadyAttached, "qis.account.sameProviderExtLoginAlreadyAttached"},
    {IdentityServiceErrorCategory::NoConnection, "unknown"},
    {IdentityServiceErrorCategory::PreconditionFailure, "unknown"},
};

TEST(IdentityRecordsTest, ErrorCategoryIsWrittenAsItsFirstKey) {
  for (const auto& c : kCategoryKeys) {
    SCOPED_TRACE(c.key);
    IdentityServiceError error(1, c.category, std::string("m"), std::nullopt);
    EXPECT_NE(error.ToJson().ToString().find(std::string("\"category\":\"") + c.key + "\""), std::string::npos);
  }
}

TEST(IdentityRecordsTest, TokenDatesCompareWithinOneSecond) {
  const Detail::DateTime t = Detail::FromUnixSeconds(1000);
  QisToken a(std::string("t"), t, t, nullptr);
  QisToken close(std::string("t"), t.AddMilliseconds(500), t, nullptr);
  QisToken far(std::string("t"), t.AddMilliseconds(1500), t, nullptr);
  EXPECT_TRUE(a.Equals(close));
  EXPECT_FALSE(a.Equals(far));
}

TEST(IdentityRecordsTest, NonObjectGivesNoRecordAndNullMembersStayUnset) {
  EXPECT_EQ(ParseText<InstallCredentials>("[1]"), nullptr);
  auto created = ParseText<AccountCreated>(R"({"install_credentials":null,"qis_token":{"token":"t"}})");
  ASSERT_TRUE(created);
  EXPECT_EQ(created->InstallCredentialsValue, nullptr);
  ASSERT_TRUE(created->QisTokenValue);
  EXPECT_EQ(created->QisTokenValue->Token, "t");
  EXPECT_EQ(InstallCredentials::Parse(std::optional<std::string>("")), nullptr);
}

TEST(IdentityRecordsTest, TextFormsRedactSecretsAndTokens) {
  InstallCredentials credentials(5, std::string("very-secret"));
  EXPECT_EQ(credentials.ToString().find("very-secret"), std::string::npos);
  QisToken token(std::string("tok-value"), {}, {}, nullptr);
  EXPECT_EQ(token.ToString().find("tok-value"), std::string::npos);
  SsoToken sso(std::string("sso-value"), {}, nullptr);
  EXPECT_EQ(sso.ToString().find("sso-value"), std::string::npos);
  AccountCreated created(std::make_shared<InstallCredentials>(credentials), nullptr, std::make_shared<QisToken>(token),
                         nullptr, nullptr);
  EXPECT_EQ(created.ToString().find("very-secret"), std::string::npos);
  EXPECT_EQ(created.ToString().find("tok-value"), std::string::npos);
  EXPECT_NE(created.ToString().find("\"id\":\"5\""), std::string::npos);
}

TEST(IdentityRecordsTest, ImpersonationReplyIsReadFromTheDataDictionary) {
  Qavix::Core::Json::JsonObject data;
  auto account = std::make_shared<Qavix::Core::Json::JsonObject>();
  account->Set("app_id", 12);
  account->Set("id", "44");
  auto token = std::make_shared<Qavix::Core::Json::JsonObject>();
  token->Set("token", "t");
  token->Set("expires_at", 7200);
  data.Set("account", account);
  data.Set("token", token);
  auto record = AccountImpersonated::FromReplyData(data);
  ASSERT_TRUE(record->GameAccountValue && record->Token);
  EXPECT_TRUE(record->GameAccountValue->Active);
  EXPECT_EQ(record->GameAccountValue->AppId, 12);
  EXPECT_EQ(record->GameAccountValue->PlayerId, Pid(44));
  EXPECT_EQ(record->Token->ExpiresAt, Detail::FromUnixSeconds(7200));
  EXPECT_EQ(record->Token->IssuedAt, Detail::FromUnixSeconds(0));
}

}  // namespace
