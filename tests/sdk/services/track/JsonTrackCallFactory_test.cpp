#include "sdk/services/track/JsonTrackCallFactory.h"

#include <gtest/gtest.h>

#include <limits>
#include <span>

#include "sdk/services/track/JsonTrackCall.h"
#include "sdk/services/track/TrackTime.h"

namespace Qavix::Qdk::Services::Track {
namespace {

using namespace std::chrono_literals;

class JsonTrackCallFactoryTest : public testing::Test {
 protected:
  void SetUp() override { TrackTime::SetOverride(TrackTime::TimePoint{} + 1700000000s); }
  void TearDown() override { TrackTime::SetOverride(std::nullopt); }
  JsonTrackCallFactory _factory;
};

// A made call, the track type it reports and the data it writes.
struct TypedCallCase {
  const char* name;
  TrackCallPtr call;
  const char* type;
  const char* data;
};

void ExpectTypedCalls(std::span<const TypedCallCase> cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.call);
    EXPECT_EQ(c.call->TrackType(), c.type);
    EXPECT_EQ(c.call->SerializeData(), c.data);
  }
}

TEST_F(JsonTrackCallFactoryTest, CountCallKeysInOrder) {
  auto call = _factory.CreateCountTrack("games", std::nullopt,
                                        Taxonomy("new_game", "menu", "complete", "", std::nullopt), "1.2.3");
  ASSERT_TRUE(call);
  EXPECT_EQ(call->TrackType(), "count");
  EXPECT_EQ(call->SerializeData(), R"("counter":"games","clientDeviceTs":1700000000,"value":null,"attribute":"1.2.3",)"
                                   R"("kingdom":"new_game","phylum":"menu","class":"complete")");
}

TEST_F(JsonTrackCallFactoryTest, CountCallWithEveryOption) {
  auto call =
      _factory.CreateCountTrack("c", 5, std::nullopt, "", true, 0.5, TrackTime::TimePoint{} + 1600000000s, "1234567");
  ASSERT_TRUE(call);
  EXPECT_EQ(call->SerializeData(),
            R"("counter":"c","clientDeviceTs":1600000000,"value":5,"sampleByUser":true,"sampleRate":0.5,)"
            R"("overrideAppId":"1234567")");
}

TEST_F(JsonTrackCallFactoryTest, NumbersWithoutAJsonFormAreWrittenAsNull) {
  auto call = _factory.CreateCountTrack("c", std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                        std::numeric_limits<double>::quiet_NaN());
  ASSERT_TRUE(call);
  EXPECT_NE(call->SerializeData().find(R"("sampleRate":null)"), std::string::npos) << call->SerializeData();
  auto detail = _factory.CreateCountDetailTrack({.numberValues = {1.5, std::numeric_limits<double>::infinity()}});
  ASSERT_TRUE(detail);
  EXPECT_NE(detail->SerializeData().find(R"("number1":1.5,"number2":null)"), std::string::npos);
}

TEST_F(JsonTrackCallFactoryTest, EmptyCounterMakesNoCall) {
  EXPECT_EQ(_factory.CreateCountTrack("", 1, std::nullopt, std::nullopt), nullptr);
}

TEST_F(JsonTrackCallFactoryTest, TextsAreEscaped) {
  auto call = _factory.CreateCountTrack("a\"b\\c\td\x01", std::nullopt, std::nullopt, std::nullopt);
  ASSERT_TRUE(call);
  EXPECT_EQ(call->SerializeData().substr(0, 29), R"("counter":"a\"b\\c\td\u0001",)");
}

TEST_F(JsonTrackCallFactoryTest, TypedCallsWriteTheirKeys) {
  const TypedCallCase cases[] = {
      {"level", _factory.CreateLevelTrack({.level = 7}), "level", R"("level":7,"clientDeviceTs":1700000000)"},
      {"associate",
       _factory.CreateAssociateTrack(
           {.attribute = "ad_id", .value1 = "x", .taxonomy = Taxonomy("k", {}, {}, {}, {}), .value2 = 2}),
       "associate", R"("attribute":"ad_id","value1":"x","clientDeviceTs":1700000000,"kingdom":"k","value2":2)"},
      {"economy",
       _factory.CreateEconomyTrack({.amount1 = -2, .currency1 = "coins", .currencyFlow = "spend", .totalAmount = 10}),
       "economy",
       R"("amount1":-2,"currency1":"coins","clientDeviceTs":1700000000,"totalAmount":10,"currencyFlow":"spend")"},
      {"payment", _factory.CreatePaymentTrack({.amount1 = 3, .currency1 = "USD", .transId = "t1"}), "payment",
       R"("amount1":3,"currency1":"USD","provider":"android","clientDeviceTs":1700000000,"transId":"t1")"},
      {"install", _factory.CreateInstallTrack({.channel = "organic"}), "install",
       R"("channel":"organic","clientDeviceTs":1700000000)"},
      {"message", _factory.CreateMessageTrack({.toQidList = std::vector<std::string>{}, .channel = "push"}), "message",
       R"("channel":"push","clientDeviceTs":1700000000,"toQidList":[])"},
      {"visit", _factory.CreateVisitTrack({.isActive = true, .channel = "icon"}), "visit",
       R"("clientDeviceTs":1700000000,"channel":"icon","isActive":true)"},
  };
  ASSERT_NO_FATAL_FAILURE(ExpectTypedCalls(cases));
}

TEST_F(JsonTrackCallFactoryTest, FailedChecksMakeNoCall) {
  EXPECT_EQ(_factory.CreateAssociateTrack({.attribute = ""}), nullptr);
  EXPECT_EQ(_factory.CreateEconomyTrack({.amount1 = 1, .currency1 = ""}), nullptr);
  EXPECT_EQ(_factory.CreateLanguageTrack({.language = ""}), nullptr);
  EXPECT_EQ(_factory.CreateDemographicTrack({.education = std::string(46, 'e')}), nullptr);
  EXPECT_EQ(_factory.CreatePaymentTrack({.amount1 = 1, .currency1 = "USD", .provider = static_cast<Provider>(40)}),
            nullptr);
  EXPECT_EQ(_factory.CreateMessageTrack(
                {.toQidList = std::vector<std::string>{"1"}, .channel = "c", .targetPlayerIds = {"1", "2"}}),
            nullptr);
}

TEST_F(JsonTrackCallFactoryTest, EncryptAssociateFieldList) {
  struct Case {
    std::vector<std::string> fields;
    bool made;
  };
  const Case cases[] = {{{}, false},
                        {{"phylum"}, false},
                        {{"value", "value3"}, false},
                        {{"value", "genus"}, true},
                        {{"kingdom", "class", "family", "value4"}, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fields.size());
    auto call = _factory.CreateEncryptAssociateTrack({.encryptFields = c.fields, .key = "email", .value = "x"});
    EXPECT_EQ(call != nullptr, c.made);
  }
  auto call = _factory.CreateEncryptAssociateTrack({.encryptFields = {"value", "genus"}, .key = "k", .value = "v"});
  ASSERT_TRUE(call);
  EXPECT_EQ(call->SerializeData(),
            R"("encryptFields":["value","genus"],"key":"k","value":"v","clientDeviceTs":1700000000)");
  EXPECT_EQ(_factory.CreateEncryptAssociateTrack({.encryptFields = {"value"}, .key = "", .value = "v"}), nullptr);
}

TEST_F(JsonTrackCallFactoryTest, MoreTypedCalls) {
  const TypedCallCase cases[] = {
      {"numFriends", _factory.CreateNumFriendsTrack({.metric = NumFriendsMetric::NumSnFriends, .numFriends = 12}),
       "numFriends", R"("metric":"num_sn_friends","numFriends":12,"clientDeviceTs":1700000000)"},
      {"transition", _factory.CreateSocialNetworkTransitionTrack({.priorSnid = 24, .priorQid = "900"}),
       "socialNetworkTransition", R"("clientDeviceTs":1700000000,"value2":24,"value3":"900")"},
      {"visitSendKey", _factory.CreateVisitSendKeyTrack({.sendKey = "sk", .isActive = false}), "visitSendKey",
       R"("clientDeviceTs":1700000000,"sendKey":"sk","isActive":false)"},
      {"preInstall", _factory.CreatePreInstallTrack({.taxonomy = Taxonomy("k", {}, {}, {}, {})}), "preInstall",
       R"("clientDeviceTs":1700000000,"kingdom":"k")"},
      {"installSendKey", _factory.CreateInstallSendKeyTrack({.sendKey = "s1"}), "installSendKey",
       R"("sendKey":"s1","clientDeviceTs":1700000000)"},
      {"preinstallSendkey", _factory.CreatePreinstallSendkeyTrack({.sendKey = "s2", .externalSendId = "e"}),
       "preinstallSendkey", R"("sendKey":"s2","clientDeviceTs":1700000000,"externalSendId":"e")"},
      {"userAgent", _factory.CreateUserAgentTrack({.userAgent = "ua", .os = "Android"}), "userAgent",
       R"("userAgent":"ua","clientDeviceTs":1700000000,"os":"Android")"},
  };
  ASSERT_NO_FATAL_FAILURE(ExpectTypedCalls(cases));
  EXPECT_EQ(_factory.CreateInstallSendKeyTrack({.sendKey = ""}), nullptr);
  auto friendCall = _factory.CreateAppFriendTrack(
      {.action = AppFriendAction::Remove, .friendQidList = std::vector<std::string>{"7"}});
  ASSERT_TRUE(friendCall);
  EXPECT_EQ(friendCall->SerializeData(), R"("action":"remove","clientDeviceTs":1700000000,"friendQidList":["7"])");
  EXPECT_EQ(_factory.CreateAppFriendTrack({.action = AppFriendAction::Add}), nullptr) << "no list at all";
  EXPECT_EQ(_factory.CreateSocialTrack({.action = "gift",
                                        .targetQidList = std::vector<std::string>{"1", "2"},
                                        .targetPlayerIds = std::vector<std::string>{"1"}}),
            nullptr);
  auto goods = _factory.CreateGoodsPurchaseTrack({.goodsName = "hint", .amount1 = 2, .itemCode = "h1"});
  ASSERT_TRUE(goods);
  EXPECT_EQ(goods->SerializeData(), R"("goodsName":"hint","goodsType":"consumable","goodsSubType":"null",)"
                                    R"("clientDeviceTs":1700000000,"amount1":2,"itemCode":"h1")");
  EXPECT_EQ(_factory.CreateGoodsUseTrack({.goodsName = ""}), nullptr);
  auto sendKey = _factory.CreateMessageSendKeyTrack({.sendKey = "k", .status = "sent"});
  ASSERT_TRUE(sendKey);
  EXPECT_EQ(sendKey->TrackType(), "messageSendKey");
  EXPECT_EQ(_factory.CreateUserAgentTrack({.userAgent = ""}), nullptr);
}

TEST_F(JsonTrackCallFactoryTest, FromStringNeedsAFragmentBeginningWithAKey) {
  EXPECT_TRUE(_factory.FromString(R"("a":1)", "count", TrackCallTag::None));
  EXPECT_EQ(_factory.FromString("", "count", TrackCallTag::None), nullptr);
  EXPECT_EQ(_factory.FromString("{\"a\":1}", "count", TrackCallTag::None), nullptr);
  EXPECT_EQ(_factory.FromString(R"("a":1)", "", TrackCallTag::None), nullptr);
  EXPECT_EQ(_factory.FromString(R"("a":1)", "count", "", 0, TrackCallTag::None), nullptr);
  auto sent = _factory.FromString(R"("a":1)", "count", "u-1", 4, TrackCallTag::HeartbeatStat);
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->BatchUuid(), "u-1");
  EXPECT_EQ(sent->BatchIndex(), 4);
  EXPECT_EQ(sent->Tag(), TrackCallTag::HeartbeatStat);
}

TEST_F(JsonTrackCallFactoryTest, CallsWithTheSameTextAreEqual) {
  auto a = std::static_pointer_cast<JsonTrackCall>(_factory.FromString(R"("a":1)", "count", TrackCallTag::None));
  auto b = std::static_pointer_cast<JsonTrackCall>(_factory.FromString(R"("a":1)", "level", TrackCallTag::None));
  EXPECT_TRUE(*a == *b);
}

}  // namespace
}  // namespace Qavix::Qdk::Services::Track
