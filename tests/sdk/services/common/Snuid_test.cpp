#include "sdk/services/common/Snuid.h"

#include <gtest/gtest.h>

#include "sdk/services/common/PreconditionCapture.h"

namespace {

using Qavix::Qdk::Services::Common::Snuid;

struct UnsetCase {
  const char* text;  // nullptr: absent
  const char* report;
};

constexpr UnsetCase kUnsetCases[] = {
    {"0", "'0' is invalid Snuid"},
    {"1", "'1' is invalid Snuid"},
    {"", "String is null or empty"},
    {nullptr, "String is null or empty"},
};

TEST(SnuidTest, InvalidTextsGiveUnsetId) {
  for (const auto& c : kUnsetCases) {
    SCOPED_TRACE(c.text ? c.text : "(absent)");
    PreconditionCapture capture;
    Snuid snuid(c.text);
    EXPECT_FALSE(snuid.IsSet());
    EXPECT_EQ(snuid.ToString(), "not set");
    EXPECT_EQ(snuid.GetHashCode(), 0u);
    EXPECT_EQ(snuid, Snuid());
    EXPECT_TRUE(capture.Contains(c.report));
  }
}

TEST(SnuidTest, OtherTextsAreKeptUnchanged) {
  for (const char* text : {"01", "abc", "-3", "1000"}) {
    SCOPED_TRACE(text);
    Snuid snuid(text);
    ASSERT_TRUE(snuid.IsSet());
    EXPECT_EQ(snuid.ToString(), text);
  }
  EXPECT_EQ(Snuid("01"), Snuid("01"));
  EXPECT_NE(Snuid("01"), Snuid("1000"));
  EXPECT_NE(Snuid("01"), Snuid());
}

}  // namespace
