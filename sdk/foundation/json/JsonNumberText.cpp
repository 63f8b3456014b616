/*
 * Turns numbers into text directly in a caller's buffer. Zeros and non-finite values leave first
 * as fixed words; the others go through std::to_chars in scientific form, whose digits and
 * exponent WriteGeneral lays out again as fixed or E notation. The Append methods run the same
 * code on a local buffer and append exactly the characters written, as no terminator is stored.
 */
#include "sdk/foundation/json/JsonNumberText.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string_view>

#include "sdk/foundation/util/NumberText.h"

namespace Qavix::Core::Json {
namespace {

// The general form of `precision` significant digits from to_chars' scientific text
// ("-d.ddde+XX" or "de-XX"): fixed while the exponent lies in [-5, precision), else "d.ddE+XX" with
// at least two exponent digits; trailing zeros of the digits are dropped.
char* WriteGeneral(char* t, const char* first, const char* last, int precision) {
  char digits[24];
  int count = 0;
  bool negative = false;
  const char* p = first;
  if (*p == '-') {
    negative = true;
    ++p;
  }
  // The digits are gathered without the point, so that the layout below depends only on `count`
  // and `exponent`: "1.2345e+03" becomes 12345 with exponent 3.
  for (; p < last && *p != 'e'; ++p) {
    if (*p != '.') digits[count++] = *p;
  }
  int exponent = 0;
  bool negativeExponent = false;
  ++p;  // the 'e'
  if (p < last && (*p == '-' || *p == '+')) negativeExponent = *p++ == '-';
  for (; p < last; ++p) exponent = exponent * 10 + (*p - '0');
  if (negativeExponent) exponent = -exponent;
  while (count > 1 && digits[count - 1] == '0') --count;

  if (negative) *t++ = '-';
  // An exponent of -4 is the lowest that stays fixed: 1.2e-04 gives "0.", three zeros and "12",
  // while 1e-05 gives "1E-05". At the top, with precision 15, 1e14 is written out in full and 1e15
  // becomes "1E+15".
  if (exponent > -5 && exponent < precision) {
    if (exponent < 0) {
      *t++ = '0';
      *t++ = '.';
      for (int i = 0; i < -exponent - 1; ++i) *t++ = '0';
      std::memcpy(t, digits, static_cast<size_t>(count));
      t += count;
    } else {
      // The point falls after exponent + 1 digits: 12345 with exponent 3 gives "1234.5". With
      // fewer digits than that, zeros fill up the integer and no point is written, so 12 with
      // exponent 3 gives "1200".
      const int integerDigits = exponent + 1;
      if (count <= integerDigits) {
        std::memcpy(t, digits, static_cast<size_t>(count));
        t += count;
        for (int i = count; i < integerDigits; ++i) *t++ = '0';
      } else {
        std::memcpy(t, digits, static_cast<size_t>(integerDigits));
        t += integerDigits;
        *t++ = '.';
        std::memcpy(t, digits + integerDigits, static_cast<size_t>(count - integerDigits));
        t += count - integerDigits;
      }
    }
  } else {
    *t++ = digits[0];
    if (count > 1) {
      *t++ = '.';
      std::memcpy(t, digits + 1, static_cast<size_t>(count - 1));
      t += count - 1;
    }
    *t++ = 'E';
    *t++ = exponent < 0 ? '-' : '+';
    const int magnitude = exponent < 0 ? -exponent : exponent;
    // One-digit exponents are padded to two, as in "1E-07"; a double's exponent has at most three
    // digits, which is the room given to to_chars.
    if (magnitude < 10) *t++ = '0';
    t = std::to_chars(t, t + 3, magnitude).ptr;
  }
  return t;
}

char* WriteWord(char* t, std::string_view word) {
  std::memcpy(t, word.data(), word.size());
  return t + word.size();
}

// The words of the numbers that have no digits of their own, or null for any other.
const char* NonFiniteOrZero(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  // Zero compares equal to negative zero, so only the sign bit tells them apart.
  if (value == 0) return std::signbit(value) ? "-0" : "0";
  return nullptr;
}

int SignificantDigits(const char* first, const char* last) {
  int count = 0;
  for (const char* p = first; p < last && *p != 'e'; ++p) count += *p >= '0' && *p <= '9';
  return count;
}

}  // namespace

char* JsonNumberText::WriteLong(char* at, int64_t value) {
  return std::to_chars(at, at + MaxLength, value).ptr;
}

char* JsonNumberText::WriteDouble(char* at, double value) {
  if (const char* word = NonFiniteOrZero(value)) return WriteWord(at, word);
  // Next to the largest double the 15-digit form rounds past it; those few take the stored form's
  // own path.
  constexpr double safe = 1.797693134862315e308;
  if (std::fabs(value) >= safe) return WriteWord(at, Util::NumberText::FormatStoredDouble(value));
  char text[64];
  if (std::fabs(value) >= std::numeric_limits<double>::min()) {
    const auto shortest = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
    // 0.1 has one shortest digit and is laid out at once. The sum 0.1 + 0.2 needs 17
    // (0.30000000000000004), so it is rounded below to 3.00000000000000e-01 and written as "0.3".
    if (SignificantDigits(text, shortest.ptr) <= 15) return WriteGeneral(at, text, shortest.ptr, 15);
  }
  const auto rounded = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 14);
  return WriteGeneral(at, text, rounded.ptr, 15);
}

char* JsonNumberText::WriteFloat(char* at, float value) {
  const double wide = static_cast<double>(value);
  if (const char* word = NonFiniteOrZero(wide)) return WriteWord(at, word);
  char text[64];
  // Six digits after the point make seven significant ones. They hide the tail that widening
  // exposes: 0.1f is about 0.10000000149 as a double and still gives "0.1".
  const auto rounded = std::to_chars(text, text + sizeof text, wide, std::chars_format::scientific, 6);
  return WriteGeneral(at, text, rounded.ptr, 7);
}

void JsonNumberText::AppendLong(std::string& out, int64_t value) {
  char text[MaxLength];
  out.append(text, static_cast<size_t>(WriteLong(text, value) - text));
}

void JsonNumberText::AppendDouble(std::string& out, double value) {
  char text[MaxLength];
  out.append(text, static_cast<size_t>(WriteDouble(text, value) - text));
}

void JsonNumberText::AppendFloat(std::string& out, float value) {
  char text[MaxLength];
  out.append(text, static_cast<size_t>(WriteFloat(text, value) - text));
}

}  // namespace Qavix::Core::Json
