#include "sdk/services/common/Qid.h"

#include <gtest/gtest.h>

#include "sdk/services/common/Pid.h"
#include "sdk/services/common/PreconditionCapture.h"

namespace {

using Qavix::Qdk::Services::Common::Pid;
using Qavix::Qdk::Services::Common::Qid;

struct ParseCase {
  const char* text;
  long long value;
  const char* report;  // part of the failure text, or nullptr when none is expected
};

constexpr ParseCase kParseCases[] = {
    {"42", 42, nullptr},
    {"  42\t", 42, nullptr},
    {"+7", 7, nullptr},
    {"9223372036854775807", 9223372036854775807LL, nullptr},
    {"0", 0, "qid > 0"},
    {"-5", 0, "qid > 0"},
    {"abc", 0, "unable to parse 'abc' as long"},
    {"9223372036854775808", 0, "unable to parse '9223372036854775808' as long"},
    {"1,000", 0, "unable to parse"},
    {"1e3", 0, "unable to parse"},
    {"", 0, "unable to parse '' as long"},
    {"4 2", 0, "unable to parse"},
};

TEST(QidTest, ParsesTextAsSixtyFourBitDecimal) {
  for (const auto& c : kParseCases) {
    SCOPED_TRACE(c.text);
    PreconditionCapture capture;
    Qid qid{std::optional<std::string>(c.text)};
    EXPECT_EQ(qid.Value(), c.value);
    EXPECT_EQ(qid.ToString(), std::to_string(c.value));
    if (c.report) {
      EXPECT_TRUE(capture.Contains(c.report)) << (capture.texts.empty() ? "" : capture.texts[0]);
    } else {
      EXPECT_TRUE(capture.texts.empty());
    }
  }
}

TEST(QidTest, AbsentTextReportsParseFailure) {
  PreconditionCapture capture;
  Qid qid{std::optional<std::string>()};
  EXPECT_EQ(qid.Value(), 0);
  EXPECT_TRUE(capture.Contains("unable to parse '' as long"));
}

TEST(QidTest, DefaultEqualsParsedZero) {
  EXPECT_EQ(Qid(), Qid("0"));
  EXPECT_NE(Qid(3), Qid(4));
  EXPECT_EQ(Qid(5).GetHashCode(), Qid("5").GetHashCode());
}

TEST(PidTest, UsesItsOwnCheckText) {
  PreconditionCapture capture;
  EXPECT_EQ(Pid("-1").Value(), 0);
  EXPECT_TRUE(capture.Contains("pid > 0"));
  EXPECT_FALSE(capture.Contains("qid > 0"));
}

TEST(PidTest, ConvertsToAndFromQid) {
  PreconditionCapture capture;
  EXPECT_EQ(Pid(0).ToQid().Value(), 0);
  EXPECT_TRUE(capture.Contains("qid > 0"));
  EXPECT_EQ(Pid::FromQid(Qid(7)), Pid(7));
  EXPECT_EQ(Pid(9).ToQid(), Qid(9));
}

}  // namespace
