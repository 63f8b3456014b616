#pragma once

// The number texts of the JSON writers, put straight into the text being written. They are the texts
// of Util::NumberText (FormatStoredDouble for doubles, FormatFloat for single precision, the decimal
// digits of an integer), character for character, made without a string of their own: a reply or a
// record holds thousands of numbers, and each one's temporary strings cost more than its digits.
//
// A double's 15-digit general form is taken from its shortest round-trip digits whenever those are 15
// or fewer and the double is normal: such digits are then within a tenth of a unit of the 15th digit
// of the exact value, so rounding the exact value to 15 digits gives them too. Any other double is
// rounded to 15 digits from its exact value.

#include <cstddef>
#include <cstdint>
#include <string>

namespace Qavix::Core::Json {

class JsonNumberText {
 public:
  // The longest text any of them writes.
  static constexpr size_t MaxLength = 32;

  // Each writes its text at `at`, which has room for MaxLength characters, and returns its end.
  static char* WriteLong(char* at, int64_t value);
  static char* WriteDouble(char* at, double value);
  static char* WriteFloat(char* at, float value);

  static void AppendLong(std::string& out, int64_t value);
  static void AppendDouble(std::string& out, double value);
  static void AppendFloat(std::string& out, float value);
};

}  // namespace Qavix::Core::Json
