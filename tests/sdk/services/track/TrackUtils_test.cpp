/*
 * Checks how load ids are derived and how a new GUID is written as text. The lowest bit tells
 * client ids (odd) from server ids (even); generated ids are sampled in a loop, while a table of
 * fixed bytes pins the exact arithmetic.
 */
#include "sdk/services/track/TrackUtils.h"

#include <gtest/gtest.h>

#include <limits>
#include <regex>

namespace Qavix::Qdk::Services::Track {
namespace {

TEST(TrackUtilsTest, ClientIdsAreOddServerIdsEven) {
  for (int i = 0; i < 200; ++i) {
    const auto client = TrackUtils::GenerateAppLoadId(false);
    const auto server = TrackUtils::GenerateAppLoadId(true);
    EXPECT_EQ(client & 1, 1);
    EXPECT_EQ(server & 1, 0);
    EXPECT_EQ(TrackUtils::ComputeServerLoadId(client), client - 1);
    EXPECT_EQ(TrackUtils::ComputeServerLoadId(server), server);
  }
}

TEST(TrackUtilsTest, BitRulesOnKnownGuidBytes) {
  struct Case {
    unsigned char high[8];  // bytes 8..15 of the GUID
    bool server;
    std::int64_t id;
  };
  // The bytes are read lowest first, so {0x01, 0x01} gives 0x0101. Then the low bit is forced: 2
  // becomes 3 for a client, 3 becomes 2 for a server. Clearing it in the 0x80 rows would give
  // min(), yet min() + 2 is expected.
  constexpr Case cases[] = {
      {{0x02, 0, 0, 0, 0, 0, 0, 0}, false, 3},
      {{0x03, 0, 0, 0, 0, 0, 0, 0}, true, 2},
      {{0x01, 0x01, 0, 0, 0, 0, 0, 0}, false, 0x0101},
      {{0, 0, 0, 0, 0, 0, 0, 0x80}, true, std::numeric_limits<std::int64_t>::min() + 2},
      {{0x01, 0, 0, 0, 0, 0, 0, 0x80}, true, std::numeric_limits<std::int64_t>::min() + 2},
      {{0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff}, true, -2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    unsigned char guid[16] = {};
    for (int i = 0; i < 8; ++i) guid[8 + i] = c.high[i];
    EXPECT_EQ(TrackUtils::AppLoadIdFromGuidBytes(guid, c.server), c.id);
  }
  // An odd id normally drops by one, which here would land on min().
  EXPECT_EQ(TrackUtils::ComputeServerLoadId(std::numeric_limits<std::int64_t>::min() + 1),
            std::numeric_limits<std::int64_t>::min() + 2);
}

TEST(TrackUtilsTest, GuidTextForm) {
  const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
  const auto a = TrackUtils::NewGuidText();
  EXPECT_TRUE(std::regex_match(a, form)) << a;
  EXPECT_NE(a, TrackUtils::NewGuidText());
}

}  // namespace
}  // namespace Qavix::Qdk::Services::Track
