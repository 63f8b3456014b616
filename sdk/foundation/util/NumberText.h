#pragma once

// Invariant number text, written once for the whole SDK (and the game) so that every number that crosses
// a text boundary reads and prints the same way whatever the device language is.
//
// Printing follows the general rules the services and stored records were written with:
// - the general form of a double keeps 15 significant digits, of a float 7 ("G15" / "G7"); it switches to
//   exponent form ("1E+15", "1.5E-05") when the exponent is below -4 or reaches the precision;
// - "R" is the shortest text that reads back to the same value (fixed form below 1e15, exponent beyond);
// - NaN and the infinities print as "NaN", "Infinity" and "-Infinity";
// - standard formats D, X, F, N, E, G, R, P with an optional precision and simple custom patterns made of
//   '0', '#', '.', ',', '%' and literal text are understood;
// - conversions of doubles to integers round half to even (RoundToInt64).
// Reading accepts leading and trailing white space, a leading sign, a decimal point and an exponent.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Qavix::Core::Util {

class NumberText {
 public:
  static std::string FormatInt64(int64_t value, std::string_view format = {});
  static std::string FormatUInt64(uint64_t value, std::string_view format = {});
  static std::string FormatDouble(double value, std::string_view format = {});
  static std::string FormatFloat(float value, std::string_view format = {});
  // The form writers of JSON and stored records put down: the general form with 15 digits, except
  // for the doubles next to the largest, whose 15 digits round past it ("1.79769313486232E+308" is
  // an overflow to every reader); those get the shortest text that reads back.
  static std::string FormatStoredDouble(double value);

  // The general form with the given number of significant digits.
  static std::string General(double value, int precision);
  static std::string RoundTrip(double value);
  static std::string RoundTrip(float value);

  static std::optional<int32_t> ParseInt32(std::string_view text);
  static std::optional<int64_t> ParseInt64(std::string_view text);
  static std::optional<double> ParseDouble(std::string_view text);

  // Half to even, saturating at the 64-bit limits; NaN gives 0.
  static int64_t RoundToInt64(double value);
  static int32_t RoundToInt32(double value);
};

}  // namespace Qavix::Core::Util
