#include "sdk/services/track/JsonTrackCallFactory.h"

#include <gtest/gtest.h>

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

TEST_F(JsonTrackCallFactoryTest, CountCallKeysInOrder) {
  auto call = _factory.CreateCountTrack("games", std::nullopt, Taxonomy("new_game", "menu", "complete", "", std::nullopt),
                                        "1.2.3");
  ASSERT_TRUE(call);
  EXPECT_EQ(call->TrackType(), "count");
  EXPECT_EQ(call->SerializeData(),
            R"("counter":"games","clientDeviceTs":1700000000,"value":null,"attribute":"1.2.3",)"
            R"("kingdom":"new_game","phylum":"menu","class":"complete")");
}

TEST_F(JsonTrackCallFactoryTest, CountCallWithEveryOption) {
  auto call = _factory.CreateCountTrack("c", 5, std::nullopt, "", true, 0.5,
                                        TrackTime::TimePoint{} + 1600000000s, "1234567");
  ASSERT_TRUE(call);
  EXPECT_EQ(call->SerializeData(),
            R"("counter":"c","clientDeviceTs":1600000000,"value":5,"sampleByUser":true,"sampleRate":0.5,)"
            R"("overrideAppId":"1234567")");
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
  struct Case {
    const char* name;
    TrackCallPtr call;
    const char* type;
    const char* data;
  };
  const Case cases[] = {
      {"level", _factory.CreateLevelTrack({.level = 7}), "level", R"("level":7,"clientDeviceTs":1700000000)"},
      {"associate",
       _factory.CreateAssociateTrack({.attribute = "ad_id", .value1 = "x", .taxonomy = Taxonomy("k", {}, {}, {}, {}),
                                      .value2 = 2}),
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
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.call);
    EXPECT_EQ(c.call->TrackType(), c.type);
    EXPECT_EQ(c.call->SerializeData(), c.data);
  }
}

TEST_F(JsonTrackCallFactoryTest, FailedChecksMakeNoCall) {
  EXPECT_EQ(_factory.CreateAssociateTrack({.attribute = ""}), nullptr);
  EXPECT_EQ(_factory.CreateEconomyTrack({.amount1 = 1, .currency1 = ""}), nullptr);
  EXPECT_EQ(_factory.CreateLanguageTrack({.language = ""}), nullptr);
  EXPECT_EQ(_factory.CreateDemographicTrack({.education = std::string(46, 'e')}), nullptr);
  EXPECT_EQ(_factory.CreatePaymentTrack({.amount1 = 1, .currency1 = "USD", .provider = static_cast<Provider>(40)}),
            nullptr);
  EXPECT_EQ(_factory.CreateMessageTrack({.toQidList = std::vector<std::string>{"1"},
                                         .channel = "c",
                                         .targetPlayerIds = {"1", "2"}}),
            nullptr);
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
