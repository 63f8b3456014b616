/*
 * Checks number text in both directions: what JsonNumberText appends is compared with the text
 * NumberText formats, and what JsonReader parses is compared with std::from_chars. Two helpers run
 * the writer on a string that already holds a character, and two lambdas pair the reader with its
 * reference. Each direction gets a table of edge values and then a 40000-round sweep from a fixed
 * seed, so a failing input turns up again on the next run.
 */
#include "sdk/foundation/json/JsonNumberText.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "sdk/foundation/json/JsonReader.h"
#include "sdk/foundation/util/NumberText.h"

namespace Qavix::Core::Json {
namespace {

using Util::NumberText;

// The string starts as "[" so the result also proves that the call appends: if it cleared or
// overwrote its target, the bracket would be lost and the comparison would fail.
std::string Double(double value) {
  std::string out = "[";
  JsonNumberText::AppendDouble(out, value);
  return out;
}

std::string Float(float value) {
  std::string out = "[";
  JsonNumberText::AppendFloat(out, value);
  return out;
}

// The writers' texts are the stored forms, character for character, whichever way they are made.
TEST(JsonNumberTextTest, DoublesAndFloatsAreWrittenInTheStoredForms) {
  const double max = std::numeric_limits<double>::max();
  // The values crowd the places where digit generation changes course. 9007199254740993.0 is 2^53
  // + 1, which no double holds, so the literal is already 9007199254740992; 1e22 is the largest
  // power of ten a double holds exactly, and 1e23 is not exact; nextafter below min() is the
  // largest subnormal.
  const double cases[] = {0.0,
                          -0.0,
                          1.0,
                          -2.5,
                          0.1,
                          1.0 / 3.0,
                          2.0 / 3.0,
                          0.0001,
                          0.00001,
                          123456789012345.0,
                          1e15,
                          1e16,
                          1234567890123456789.0,
                          9007199254740993.0,
                          1e21,
                          1e22,
                          1e23,
                          1e-300,
                          std::numeric_limits<double>::min(),
                          std::nextafter(std::numeric_limits<double>::min(), 0.0),
                          std::numeric_limits<double>::denorm_min(),
                          max,
                          -max,
                          std::nextafter(max, 0.0),
                          1.797693134862315e308,
                          1.79769313486231e308,
                          std::numeric_limits<double>::quiet_NaN(),
                          std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity(),
                          0.30000000000000004,
                          5e-324,
                          4503599627370496.5,
                          999999999999999.9,
                          9.999999999999999e14};
  for (double value : cases) {
    SCOPED_TRACE(NumberText::RoundTrip(value));
    EXPECT_EQ(Double(value), "[" + NumberText::FormatStoredDouble(value));
    const auto single = static_cast<float>(value);
    EXPECT_EQ(Float(single), "[" + NumberText::FormatFloat(single));
  }
  // Three numbers go into one string with no separator, so the expected text is
  // "-9223372036854775808", "0" and "-7" run together. The minimum is there because its magnitude
  // does not fit in int64_t and cannot simply be negated.
  std::string out;
  JsonNumberText::AppendLong(out, std::numeric_limits<int64_t>::min());
  JsonNumberText::AppendLong(out, 0);
  JsonNumberText::AppendLong(out, -7);
  EXPECT_EQ(out, "-92233720368547758080-7");
}

TEST(JsonNumberTextTest, SeededSweepsGiveTheStoredForms) {
  std::mt19937_64 random(20261229);
  // Every bit pattern is a double; decimals of up to 17 digits are the numbers replies and records hold.
  for (int i = 0; i < 40000; ++i) {
    // Some patterns are NaN, which never equals itself, so the check compares texts and not
    // values.
    const double bits = std::bit_cast<double>(random());
    ASSERT_EQ(Double(bits), "[" + NumberText::FormatStoredDouble(bits)) << NumberText::RoundTrip(bits);
    const auto single = std::bit_cast<float>(static_cast<uint32_t>(random()));
    ASSERT_EQ(Float(single), "[" + NumberText::FormatFloat(single)) << NumberText::RoundTrip(single);
    // % binds tighter than >>, so the draw is first cut to at most 17 digits and then shifted by 0
    // to 49 bits, which mixes short numbers with long ones.
    std::string decimal = std::to_string(random() % 100000000000000000ull >> (random() % 50));
    decimal += "e" + std::to_string(static_cast<int>(random() % 80) - 40);
    double value = 0;
    // The result needs no range check: 17 digits with an exponent from -40 to 39 stay well inside
    // what a double can hold.
    std::from_chars(decimal.data(), decimal.data() + decimal.size(), value);
    ASSERT_EQ(Double(value), "[" + NumberText::FormatStoredDouble(value)) << decimal;
  }
}

// The reader turns a number's text into the double nearest to it, by whichever path it takes.
TEST(JsonNumberTextTest, TheReaderRoundsEveryNumberTextToTheNearestDouble) {
  const char* cases[] = {"0",
                         "-0",
                         "-0.0",
                         "0.1",
                         "9007199254740992",
                         "9007199254740993",
                         "9007199254740993.0",
                         "123456789012345678901234567890",
                         "0.1234567890123456789",
                         "1e22",
                         "1e23",
                         "1.5E-22",
                         "1.5e-23",
                         "4.9e-324",
                         "2.2250738585072011e-308",
                         "1.7976931348623157e308",
                         "1e400",
                         "1e-400",
                         "0.000000000000000000000000000001",
                         "100000000000000000000000.5"};
  // The sign is taken off before parsing and put back at the end, so "-0" gives -0.0 and the
  // out-of-range branch has only magnitudes to deal with.
  auto expected = [](std::string_view text) {
    double value = 0;
    const bool negative = text.starts_with('-');
    const auto result =
        std::from_chars(text.data() + (negative ? 1 : 0), text.data() + text.size(), value, std::chars_format::general);
    // from_chars leaves value unchanged when out of range, so the exponent's sign decides: "1e400"
    // becomes infinity and "1e-400" becomes 0.
    if (result.ec == std::errc::result_out_of_range) value = text.find("e-") == std::string_view::npos ? INFINITY : 0;
    return negative ? -value : value;
  };
  // A null result becomes -1, which then fails the comparison instead of dereferencing an empty
  // optional.
  auto read = [](const std::string& text) {
    JsonReader reader = JsonReader::Borrow(text);
    return reader.ReadDouble().value_or(-1);
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    // Comparing bits catches an error in the last place and also tells -0.0 from 0.0, which ==
    // would treat as equal.
    EXPECT_EQ(std::bit_cast<uint64_t>(read(text)), std::bit_cast<uint64_t>(expected(text)));
  }
  std::mt19937_64 random(7);
  for (int i = 0; i < 40000; ++i) {
    std::string text = random() % 2 ? "-" : "";
    // The random shift varies the length from 1 to 20 digits; a shift of 63, for example, leaves
    // just 0 or 1.
    text += std::to_string(random() >> (random() % 64));
    if (random() % 2) text += "." + std::to_string(random() >> (random() % 64));
    if (random() % 2) text += "e" + std::to_string(static_cast<int>(random() % 70) - 35);
    ASSERT_EQ(std::bit_cast<uint64_t>(read(text)), std::bit_cast<uint64_t>(expected(text))) << text;
  }
}

}  // namespace
}  // namespace Qavix::Core::Json
