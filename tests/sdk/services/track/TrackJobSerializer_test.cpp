#include "sdk/services/track/TrackJobSerializer.h"

#include <gtest/gtest.h>

#include "sdk/services/track/JsonTrackCallFactory.h"

namespace Qavix::Qdk::Services::Track {
namespace {

class TrackJobSerializerTest : public testing::Test {
 protected:
  std::shared_ptr<JsonTrackCallFactory> _factory = std::make_shared<JsonTrackCallFactory>();
  TrackJobSerializer _serializer{_factory};

  TrackCallPtr RoundTrip(const std::string& line) const {
    const auto comma = line.rfind(',');
    return _serializer.Deserialize(line.substr(0, comma), line.substr(comma + 1));
  }
};

TEST_F(TrackJobSerializerTest, LineOfANewCall) {
  auto call = _factory->FromString(R"("counter":"games","value":null)", "count", TrackCallTag::None);
  EXPECT_EQ(_serializer.Serialize(call), R"({"trackCall":"\"counter\":\"games\",\"value\":null"},count|v1)");
}

TEST_F(TrackJobSerializerTest, LineOfARetriedTaggedCall) {
  auto call = _factory->FromString(R"("a":1)", "count", "u-1", 3, TrackCallTag::HeartbeatStat);
  call->AddTag(TrackCallTag::ProcessedThroughBatchedTrackService);
  const auto line = _serializer.Serialize(call);
  EXPECT_EQ(line, R"({"trackCall":"\"a\":1","bUuid":"u-1","bIndex":3,"tag":3},count|v1)");
  auto back = RoundTrip(line);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->SerializeData(), R"("a":1)");
  EXPECT_EQ(back->TrackType(), "count");
  EXPECT_EQ(back->BatchUuid(), "u-1");
  EXPECT_EQ(back->BatchIndex(), 3);
  EXPECT_EQ(back->Tag(), static_cast<TrackCallTag>(3));
}

TEST_F(TrackJobSerializerTest, OlderLineWithoutVersionLoads) {
  auto back = RoundTrip(R"("counter":"x","value":2,count)");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->SerializeData(), R"("counter":"x","value":2)");
  EXPECT_EQ(back->TrackType(), "count");
  EXPECT_FALSE(back->BatchUuid().has_value());
}

TEST_F(TrackJobSerializerTest, DamagedLinesYieldNoCall) {
  constexpr const char* lines[] = {
      R"({"trackCall":"\"a\":1"},count|v2)",        // another version
      R"({"trackCall":"\"a\":1"},count|v1|x)",      // too many parts
      R"({"trackCall":"\"a\":1",count|v1)",         // the object is cut
      R"([1,2],count|v1)",                          // not an object
      R"({"trackCall":"\"a\":1}, \"b"},count|v1)",  // the pairs would break the batch body
      R"({"trackCall":"\"a\":"},count|v1)",         // a pair without its value
      R"({"trackCall":""},count|v1)",               // no pairs at all
      R"({"trackCall":"\"a\":1"},|v1)",             // no type
      R"("a":1}{"b":2,count)",                      // an older line with broken pairs
      R"("a":1,)",                                  // an older line without a type
  };
  for (const char* line : lines) {
    SCOPED_TRACE(line);
    EXPECT_EQ(RoundTrip(line), nullptr);
  }
}

TEST_F(TrackJobSerializerTest, CompletePairs) {
  EXPECT_TRUE(TrackJobSerializer::IsCompletePairs(R"("a":1,"b":{"c":[1,2]},"d":"x,y")"));
  // The writer prints 1e15 as "1E+15": a call holding it must load back.
  EXPECT_TRUE(TrackJobSerializer::IsCompletePairs(R"("value":1E+15)"));
  EXPECT_FALSE(TrackJobSerializer::IsCompletePairs(R"("a":1,)"));
  EXPECT_FALSE(TrackJobSerializer::IsCompletePairs(R"("a":1} trailing)"));
  // A strict server refuses these, so they must never join a batch.
  for (const char* damaged : {R"("a":"\x")", "\"a\":\"\x01\"", R"("a":1 "b":2)", R"("a":01)"}) {
    SCOPED_TRACE(damaged);
    EXPECT_FALSE(TrackJobSerializer::IsCompletePairs(damaged));
  }
}

}  // namespace
}  // namespace Qavix::Qdk::Services::Track
