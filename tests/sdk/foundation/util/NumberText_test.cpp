/*
 * Pins down how numbers become text and are read back, following .NET format strings such as F2,
 * N2 and E3. Most checks are tables of a value, a format and the exact text expected. Parsing
 * returns an empty optional for bad or oversized text, while composite formatting throws on a
 * malformed pattern. Rounding is half to even in both formatting and conversion to integers.
 */
#include "sdk/foundation/util/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "sdk/foundation/util/StringFormat.h"
#include "sdk/foundation/util/SystemExceptions.h"

namespace Qavix::Core::Util {
namespace {

TEST(NumberTextTest, DoubleForms) {
  struct Case {
    double value;
    const char* format;
    const char* expected;
  };
  // The general form keeps 15 significant digits, so 0.1 + 0.2 prints as 0.3, while R adds the
  // digits needed to read back the same double. It changes to an exponent at 1E+15 and at 1E-05,
  // so 0.0001 stays plain. With E3, 1234.5 is an exact tie and goes to the even 1.234, while
  // 1234.51 lies above it and gives 1.235. A negative value that rounds to zero loses its sign.
  const Case cases[] = {
      {0.1, "", "0.1"},
      {1.0 / 3.0, "", "0.333333333333333"},
      {2.0 / 3.0, "", "0.666666666666667"},
      {1e15, "", "1E+15"},
      {123456789012345.0, "", "123456789012345"},
      {1234567890123456.0, "", "1.23456789012346E+15"},
      {0.0001, "", "0.0001"},
      {0.00001, "", "1E-05"},
      {-1.5e-300, "", "-1.5E-300"},
      {0.0, "", "0"},
      {100.0, "", "100"},
      {0.1 + 0.2, "", "0.3"},
      {0.1 + 0.2, "R", "0.30000000000000004"},
      {1e16, "R", "1E+16"},
      {123.456, "F2", "123.46"},
      {0.125, "F2", "0.12"},  // ties round half to even, like every conversion here
      {2.5, "F0", "2"},
      {-0.001, "F2", "0.00"},
      {1234567.891, "N2", "1,234,567.89"},
      {1234.5, "E3", "1.234E+003"},
      {1234.51, "E3", "1.235E+003"},
      {0.256, "P1", "25.6 %"},
      {3.14159, "G3", "3.14"},
      {5.0, "00", "05"},
      {3.14159, "0.00", "3.14"},
      {0.5, "#.##", ".5"},
      {1234567.0, "#,##0", "1,234,567"},
      {std::numeric_limits<double>::quiet_NaN(), "", "NaN"},
      {-std::numeric_limits<double>::infinity(), "", "-Infinity"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.format) + " " + c.expected);
    EXPECT_EQ(NumberText::FormatDouble(c.value, c.format), c.expected);
  }
}

TEST(NumberTextTest, FloatAndIntegerForms) {
  EXPECT_EQ(NumberText::FormatFloat(0.1f), "0.1");
  EXPECT_EQ(NumberText::FormatFloat(1.0f / 3.0f), "0.3333333");
  // A float keeps 7 significant digits, so 16777216 is rounded to 1.677722 and shown with an
  // exponent.
  EXPECT_EQ(NumberText::FormatFloat(16777216.0f), "1.677722E+07");
  // R has to work at float precision: the same value widened to double would need
  // 0.10000000149011612.
  EXPECT_EQ(NumberText::FormatFloat(0.1f, "R"), "0.1");
  EXPECT_EQ(NumberText::FormatInt64(7, "D3"), "007");
  // The width counts digits only; the minus sign comes on top.
  EXPECT_EQ(NumberText::FormatInt64(-7, "D3"), "-007");
  EXPECT_EQ(NumberText::FormatInt64(255, "X4"), "00FF");
  EXPECT_EQ(NumberText::FormatInt64(255, "x"), "ff");
  EXPECT_EQ(NumberText::FormatInt64(1234567, "N0"), "1,234,567");
  EXPECT_EQ(NumberText::FormatInt64(5, "F1"), "5.0");
  EXPECT_EQ(NumberText::FormatInt64(9, "00"), "09");
  // This value has no positive counterpart in 64 signed bits, so negating it first would overflow.
  EXPECT_EQ(NumberText::FormatInt64(INT64_MIN), "-9223372036854775808");
  EXPECT_EQ(NumberText::FormatUInt64(UINT64_MAX), "18446744073709551615");
}

TEST(NumberTextTest, RoundTripsEveryDouble) {
  // Includes a subnormal number and the largest finite double, the two ends where digits are most
  // easily lost.
  const double values[] = {0.1, 1.0 / 3.0, 1e-320, 1.7976931348623157e308, 123456.789, -2.5e-7, 4.35};
  for (double v : values) {
    SCOPED_TRACE(v);
    auto text = NumberText::RoundTrip(v);
    auto back = NumberText::ParseDouble(text);
    ASSERT_TRUE(back) << text;
    // Exact comparison is intended, since a round trip has to return the same value and not a near
    // one.
    EXPECT_EQ(*back, v) << text;
  }
}

TEST(NumberTextTest, Parsing) {
  EXPECT_EQ(NumberText::ParseInt32(" 42 "), 42);
  EXPECT_EQ(NumberText::ParseInt32("+7"), 7);
  // One more than the largest 32-bit integer.
  EXPECT_EQ(NumberText::ParseInt32("2147483648"), std::nullopt);
  EXPECT_EQ(NumberText::ParseInt32("12a"), std::nullopt);
  EXPECT_EQ(NumberText::ParseInt64("-9223372036854775808"), INT64_MIN);
  EXPECT_EQ(NumberText::ParseDouble("1.5e3"), 1500.0);
  EXPECT_EQ(NumberText::ParseDouble(" -.5 "), -0.5);
  // Too small a number becomes zero, but too large a one is refused rather than turned into
  // infinity; infinity has to be spelled out.
  EXPECT_EQ(NumberText::ParseDouble("1e-400"), 0.0);
  EXPECT_EQ(NumberText::ParseDouble("1e400"), std::nullopt);
  EXPECT_EQ(NumberText::ParseDouble("1,5"), std::nullopt);
  EXPECT_TRUE(std::isinf(*NumberText::ParseDouble("-Infinity")));
}

TEST(NumberTextTest, RoundingIsHalfToEven) {
  // A half goes to the even neighbour, so 1.5 and 2.5 both give 2. 1e300 stops at the largest
  // integer; casting such a double directly is undefined in C++.
  const std::pair<double, int64_t> cases[] = {{0.5, 0},   {1.5, 2}, {2.5, 2},          {-2.5, -2},
                                              {-3.5, -4}, {2.6, 3}, {1e300, INT64_MAX}};
  for (auto [value, expected] : cases) {
    SCOPED_TRACE(value);
    EXPECT_EQ(NumberText::RoundToInt64(value), expected);
  }
  EXPECT_EQ(NumberText::RoundToInt32(3e9), INT32_MAX);
}

TEST(StringFormatTest, CompositeFormats) {
  struct Case {
    std::string actual;
    const char* expected;
  };
  // The Format calls run while this table is being built, so an exception from one ends the test
  // before a comparison is made. A positive width pads on the left and a negative one on the
  // right. In the brace case the outer pairs become literal braces and the inner pair is the
  // placeholder.
  const Case cases[] = {
      {StringFormat::Format("{0} and {1}", "a", 2), "a and 2"},
      {StringFormat::Format("{1:00}:{0:00}", 5, 3), "03:05"},
      {StringFormat::Format("{0:G}", 0.1), "0.1"},
      {StringFormat::Format("{0:F1}%", 12.345), "12.3%"},
      {StringFormat::Format("[{0,5}][{0,-5}]", "ab"), "[   ab][ab   ]"},
      {StringFormat::Format("{{{0}}}", true), "{True}"},
      {StringFormat::Format("{0}", false), "False"},
      {StringFormat::Format("{0}", 1.5f), "1.5"},
      {StringFormat::Format("no args"), "no args"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(c.actual, c.expected);
  }
  // These cover an index beyond the arguments, an unclosed placeholder, a lone closing brace and
  // an index that is not a number.
  EXPECT_THROW(StringFormat::Format("{1}", 0), FormatException);
  EXPECT_THROW(StringFormat::Format("{0", 0), FormatException);
  EXPECT_THROW(StringFormat::Format("}", 0), FormatException);
  EXPECT_THROW(StringFormat::Format("{x}", 0), FormatException);
}

}  // namespace
}  // namespace Qavix::Core::Util
