/*
 * Turns numbers into text and back, following .NET style format strings. ParseStandard decides the
 * route: a letter with up to two digits is a standard format, and other non-empty formats are read
 * as custom patterns by CustomImpl. General and round-trip output share one path, where to_chars
 * produces digits, SplitExponential takes them apart and GeneralFromDigits lays them out. Integers
 * are formatted from their own digits where the format allows it and go through double otherwise.
 * Parsing trims white space, demands that the whole text is used and gives nullopt on failure.
 */
#include "sdk/foundation/util/NumberText.h"

#include "engine/text/TextTrim.h"
#include "sdk/foundation/util/SystemExceptions.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace Qavix::Core::Util {
namespace {

struct Spec {
  char kind = 0;       // standard format letter, upper case; 0 for custom
  bool lower = false;  // lower-case letter given (x, e)
  int precision = -1;  // -1 when not given
};

// Reads "F2" as kind F with precision 2, "x8" as X, lower case, with precision 8, and "N" as N
// with precision -1. Formats such as "0.00" or "F123" return false and leave spec untouched. Any
// letter is accepted, so callers must deal with kinds they do not know.
bool ParseStandard(std::string_view format, Spec& spec) {
  if (format.empty()) return false;
  char c = format[0];
  bool isLetter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  if (!isLetter || format.size() > 3) return false;
  int precision = -1;
  if (format.size() > 1) {
    precision = 0;
    for (size_t i = 1; i < format.size(); ++i) {
      if (format[i] < '0' || format[i] > '9') return false;
      precision = precision * 10 + (format[i] - '0');
    }
  }
  char upper = static_cast<char>(c >= 'a' ? c - 32 : c);
  spec.kind = upper;
  spec.lower = c >= 'a';
  spec.precision = precision;
  return true;
}

// The buffer must contain an 'e', so non-finite values have to be filtered out before. With three
// exponent digits and a capital letter, "1.5e-07" becomes "1.5E-007".
std::string TrimExponentForm(const char* buffer, bool lowerE, int minExponentDigits) {
  // buffer like "-1.2345e+05" -> mantissa and exponent with .NET style exponent digits.
  std::string_view s(buffer);
  size_t e = s.find('e');
  std::string mantissa(s.substr(0, e));
  int exponent = std::atoi(std::string(s.substr(e + 1)).c_str());
  std::string out = mantissa;
  out += lowerE ? 'e' : 'E';
  out += exponent < 0 ? '-' : '+';
  std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
  while (static_cast<int>(digits.size()) < minExponentDigits) digits.insert(digits.begin(), '0');
  out += digits;
  return out;
}

// Anything that is not NaN is reported as an infinity, so callers test isfinite first.
std::string NonFinite(double value) {
  if (std::isnan(value)) return "NaN";
  return value < 0 ? "-Infinity" : "Infinity";
}

// Digits and decimal exponent: value = 0.d1 d2 ... x 10^pointPos is not used; we keep the C printf form.
std::string GeneralFromDigits(bool negative, std::string digits, int exponent, int precision, bool lowerE) {
  // digits: significant digits without trailing zeros (at least one), exponent: of the first digit.
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string out;
  if (negative) out += '-';
  // Exponents from -4 up to precision - 1 are written in plain notation, the rest in scientific
  // notation.
  if (exponent > -5 && exponent < precision) {
    if (exponent < 0) {
      out += "0.";
      // For digits "125" and exponent -3 this adds two zeros, giving 0.00125.
      out.append(static_cast<size_t>(-exponent - 1), '0');
      out += digits;
    } else {
      // An exponent of n means n + 1 digits before the point. Digits "12" with exponent 3 are
      // padded to 1200, and "12345" with exponent 1 is split into 12.345.
      size_t intDigits = static_cast<size_t>(exponent) + 1;
      if (digits.size() <= intDigits) {
        out += digits;
        out.append(intDigits - digits.size(), '0');
      } else {
        out += digits.substr(0, intDigits);
        out += '.';
        out += digits.substr(intDigits);
      }
    }
  } else {
    out += digits[0];
    if (digits.size() > 1) {
      out += '.';
      out += digits.substr(1);
    }
    out += lowerE ? 'e' : 'E';
    out += exponent < 0 ? '-' : '+';
    int absExp = exponent < 0 ? -exponent : exponent;
    // The exponent has at least two digits here, as in 1E-05, unlike the three used for the E
    // format.
    if (absExp < 10) out += '0';
    out += std::to_string(absExp);
  }
  return out;
}

// Splits printf's "%.Ne" output into sign, digit string and exponent.
void SplitExponential(const char* buffer, bool& negative, std::string& digits, int& exponent) {
  std::string_view s(buffer);
  negative = !s.empty() && s[0] == '-';
  if (negative) s.remove_prefix(1);
  size_t e = s.find_first_of("eE");
  digits.clear();
  // Keeping only the digits drops the point: "-1.25e-03" yields negative, "125" and -3.
  for (char c : s.substr(0, e)) {
    if (c >= '0' && c <= '9') digits += c;
  }
  exponent = e == std::string_view::npos ? 0 : std::atoi(std::string(s.substr(e + 1)).c_str());
}

std::string GeneralImpl(double value, int precision, bool lowerE) {
  if (!std::isfinite(value)) return NonFinite(value);
  if (precision <= 0) precision = 15;
  if (value == 0) return std::signbit(value) ? "-0" : "0";
  char buffer[64];
  // Correctly rounded like printf's %e, without its locale and format parsing.
  auto res = std::to_chars(buffer, buffer + sizeof buffer - 1, value, std::chars_format::scientific, precision - 1);
  *res.ptr = 0;
  // The exponent is read after rounding, so a carry is already in it: 999999.96 at 7 digits
  // arrives as 1.000000e+06 and prints as 1000000.
  bool negative;
  std::string digits;
  int exponent;
  SplitExponential(buffer, negative, digits, exponent);
  return GeneralFromDigits(negative, digits, exponent, precision, lowerE);
}

// Without a precision, to_chars gives the shortest digits that read back to the same T. The type
// therefore matters: 0.1f prints as 0.1, but widened to double first it would show the digits of
// its binary error. fixedLimit only picks plain or scientific notation and never cuts digits.
template <typename T>
std::string RoundTripImpl(T value, int fixedLimit) {
  if (!std::isfinite(value)) return NonFinite(static_cast<double>(value));
  if (value == 0) return std::signbit(value) ? "-0" : "0";
  char buffer[64];
  auto res = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  *res.ptr = 0;
  bool negative;
  std::string digits;
  int exponent;
  SplitExponential(buffer, negative, digits, exponent);
  return GeneralFromDigits(negative, digits, exponent, fixedLimit, false);
}

// Expects bare digits, since a sign would be counted as one; callers strip it first.
void InsertGroups(std::string& intDigits) {
  if (intDigits.size() <= 3) return;
  std::string grouped;
  size_t first = intDigits.size() % 3;
  // A length divisible by three starts with a full group, otherwise "123456" would begin with a
  // comma. "1234567" has a first group of one digit and becomes 1,234,567.
  if (first == 0) first = 3;
  grouped += intDigits.substr(0, first);
  for (size_t i = first; i < intDigits.size(); i += 3) {
    grouped += ',';
    grouped += intDigits.substr(i, 3);
  }
  intDigits = grouped;
}

// Fixed form with `decimals` fraction digits; `grouping` adds thousands separators.
std::string FixedImpl(double value, int decimals, bool grouping) {
  if (!std::isfinite(value)) return NonFinite(value);
  // The largest double has 309 digits before the point, so 340 extra characters leave room for
  // them, the sign, the point and the terminator.
  std::string buffer(static_cast<size_t>(decimals) + 340, '\0');
  int n = std::snprintf(buffer.data(), buffer.size(), "%.*f", decimals, value);
  buffer.resize(static_cast<size_t>(n));
  bool negative = buffer[0] == '-';
  if (negative) buffer.erase(0, 1);
  size_t dot = buffer.find('.');
  std::string intPart = buffer.substr(0, dot);
  // The fraction keeps its point, so it can be appended as it is and is empty when decimals is 0.
  std::string frac = dot == std::string::npos ? "" : buffer.substr(dot);
  if (grouping) InsertGroups(intPart);
  std::string out;
  // A value that rounds to zero prints without its sign, as the platform does.
  bool allZero =
      intPart.find_first_not_of("0,") == std::string::npos && frac.find_first_not_of(".0") == std::string::npos;
  // For example, -0.004 with two decimals prints 0.00, while -1234.5 with grouping prints
  // -1,234.50.
  if (negative && !allZero) out += '-';
  out += intPart;
  out += frac;
  return out;
}

// Works on the digit text and not on a double, so integers beyond 2^53 keep every digit. The
// fraction is zeros only: -1234567 with two decimals and grouping gives -1,234,567.00.
std::string FixedFromInteger(bool negative, std::string digits, int decimals, bool grouping) {
  if (grouping) InsertGroups(digits);
  std::string out;
  if (negative) out += '-';
  out += digits;
  if (decimals > 0) {
    out += '.';
    out.append(static_cast<size_t>(decimals), '0');
  }
  return out;
}

// Custom patterns: '0' (digit or zero), '#' (digit if any), '.', ',' (grouping), '%', quoted literals.
std::string CustomImpl(double value, std::string_view format) {
  if (!std::isfinite(value)) return NonFinite(value);
  size_t semicolon = format.find(';');
  if (semicolon != std::string_view::npos) {
    // A negative value uses the second section if there is one. It is passed on negated, so the
    // section itself must show the sign: -2.5 with "0.0;(0.0)" prints (2.5).
    if (value < 0 && semicolon + 1 < format.size()) {
      std::string_view negativeSection = format.substr(semicolon + 1);
      size_t second = negativeSection.find(';');
      negativeSection = negativeSection.substr(0, second);
      return CustomImpl(-value, negativeSection);
    }
    format = format.substr(0, semicolon);
  }
  std::string prefix, suffix;
  int minInt = 0, minFrac = 0, maxFrac = 0;
  bool seenDigit = false, seenDot = false, grouping = false, percent = false, afterDigits = false;
  for (size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    std::string literal;
    bool isLiteral = false;
    if (c == '\'' || c == '"') {
      size_t end = format.find(c, i + 1);
      // A quote that is never closed takes the rest of the pattern as literal text.
      if (end == std::string_view::npos) end = format.size();
      literal = std::string(format.substr(i + 1, end - i - 1));
      i = end;
      isLiteral = true;
    } else if (c == '\\' && i + 1 < format.size()) {
      literal = std::string(1, format[++i]);
      isLiteral = true;
    } else if (c == '0' || c == '#') {
      if (afterDigits) {
        // Digits after a literal in the middle: treat as part of the number.
        afterDigits = false;
      }
      seenDigit = true;
      if (seenDot) {
        ++maxFrac;
        // A '0' makes all fraction places up to its own mandatory. "0.0##" shows one to three
        // decimals, and "0.#0" always shows two.
        if (c == '0') minFrac = maxFrac;
      } else if (c == '0' || minInt > 0) {
        ++minInt;
      }
    } else if (c == '.') {
      seenDot = true;
      seenDigit = true;
    } else if (c == ',') {
      // The comma's position does not matter as long as it stands after a digit place and before
      // the point; groups are always of three.
      if (seenDigit && !seenDot) grouping = true;
    } else if (c == '%') {
      percent = true;
      literal = "%";
      isLiteral = true;
    } else {
      literal = std::string(1, c);
      isLiteral = true;
    }
    if (isLiteral) {
      // Literals before the first digit place or point go in front of the number, later ones
      // behind it.
      if (seenDigit) {
        suffix += literal;
        afterDigits = true;
      } else {
        prefix += literal;
      }
    }
  }
  if (percent) value *= 100;
  // Rounds to the largest number of decimals first; optional zeros are then trimmed down to
  // minFrac, so 1.5 with "0.00#" goes from 1.500 to 1.50.
  std::string number = FixedImpl(value, maxFrac, false);
  bool negative = !number.empty() && number[0] == '-';
  if (negative) number.erase(0, 1);
  size_t dot = number.find('.');
  std::string intPart = number.substr(0, dot);
  std::string frac = dot == std::string::npos ? "" : number.substr(dot + 1);
  while (static_cast<int>(frac.size()) > minFrac && !frac.empty() && frac.back() == '0') frac.pop_back();
  // Leading zeros beyond the pattern's minimum go away ("#.##" prints .5 for 0.5).
  while (intPart.size() > static_cast<size_t>(minInt) && !intPart.empty() && intPart[0] == '0') intPart.erase(0, 1);
  while (static_cast<int>(intPart.size()) < minInt) intPart.insert(intPart.begin(), '0');
  if (grouping) InsertGroups(intPart);
  std::string out;
  // The sign is written before the prefix, so -5 with "$0.00" prints -$5.00. It is left out when
  // no non-zero digit remains, as for -0.04 with "0.0".
  if (negative &&
      (intPart.find_first_not_of("0,") != std::string::npos || frac.find_first_not_of('0') != std::string::npos))
    out += '-';
  out += prefix;
  out += intPart;
  // The point appears only with a fraction behind it: 3 with "0.##" prints 3.
  if (!frac.empty()) {
    out += '.';
    out += frac;
  }
  out += suffix;
  return out;
}

// Scales by 100 and groups, so 0.1234 with two decimals gives "12.34 %". The caller handles NaN
// and infinities, which would otherwise get the percent sign appended.
std::string PercentImpl(double value, int decimals) {
  return FixedImpl(value * 100, decimals, true) + " %";
}

template <typename T>
std::optional<T> ParseIntegral(std::string_view text) {
  text = Engine::Text::TrimWhite(text);
  if (!text.empty() && text[0] == '+') {
    text.remove_prefix(1);
    // from_chars takes a minus but no plus, so the plus is removed by hand. Without this test
    // "+-5" would then be read as -5.
    if (!text.empty() && text[0] == '-') return std::nullopt;
  }
  if (text.empty()) return std::nullopt;
  T value{};
  auto res = std::from_chars(text.data(), text.data() + text.size(), value);
  // Rejects overflow for T as well as unused trailing text, so "12x" and "1.5" fail, and
  // "3000000000" fails for int32_t.
  if (res.ec != std::errc() || res.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::string NumberText::FormatInt64(int64_t value, std::string_view format) {
  bool negative = value < 0;
  // Negating in unsigned arithmetic also works for the smallest int64_t, whose positive
  // counterpart does not fit in the signed type.
  uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  Spec spec;
  if (format.empty() || (ParseStandard(format, spec) && spec.kind == 'G' && spec.precision <= 0)) {
    return std::to_string(value);
  }
  if (!ParseStandard(format, spec)) return CustomImpl(static_cast<double>(value), format);
  std::string digits = std::to_string(magnitude);
  switch (spec.kind) {
    case 'D': {
      while (static_cast<int>(digits.size()) < spec.precision) digits.insert(digits.begin(), '0');
      // Padding counts digits without the sign: -42 with "D5" gives -00042.
      return negative ? "-" + digits : digits;
    }
    case 'X': {
      char buffer[32];
      // Prints the 64-bit two's complement pattern, so -1 gives sixteen F digits whatever width
      // the caller's integer had. "X4" pads 255 to 00FF.
      std::snprintf(buffer, sizeof buffer, spec.lower ? "%llx" : "%llX", static_cast<unsigned long long>(value));
      std::string hex(buffer);
      while (static_cast<int>(hex.size()) < spec.precision) hex.insert(hex.begin(), '0');
      return hex;
    }
    case 'F':
      return FixedFromInteger(negative, digits, spec.precision < 0 ? 2 : spec.precision, false);
    case 'N':
      return FixedFromInteger(negative, digits, spec.precision < 0 ? 2 : spec.precision, true);
    default:
      // D and X never get here, which matters because FormatDouble sends those two back to this
      // method.
      return FormatDouble(static_cast<double>(value), format);
  }
}

std::string NumberText::FormatUInt64(uint64_t value, std::string_view format) {
  // Values that fit in int64_t share its formatting. Larger ones would turn negative in the cast,
  // so they are handled below.
  if (value <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
    return FormatInt64(static_cast<int64_t>(value), format);
  }
  Spec spec;
  if (format.empty() || !ParseStandard(format, spec) || spec.kind == 'D' || spec.kind == 'G')
    return std::to_string(value);
  if (spec.kind == 'X') {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, spec.lower ? "%llx" : "%llX", static_cast<unsigned long long>(value));
    return buffer;
  }
  return FormatDouble(static_cast<double>(value), format);
}

std::string NumberText::FormatDouble(double value, std::string_view format) {
  Spec spec;
  // Fifteen digits hide binary noise: 0.1 + 0.2 prints as 0.3.
  if (format.empty()) return GeneralImpl(value, 15, false);
  if (!ParseStandard(format, spec)) return CustomImpl(value, format);
  switch (spec.kind) {
    case 'G':
      return GeneralImpl(value, spec.precision <= 0 ? 15 : spec.precision, spec.lower);
    case 'R':
      return RoundTrip(value);
    case 'F':
      return FixedImpl(value, spec.precision < 0 ? 2 : spec.precision, false);
    case 'N':
      return FixedImpl(value, spec.precision < 0 ? 2 : spec.precision, true);
    case 'P':
      return std::isfinite(value) ? PercentImpl(value, spec.precision < 0 ? 2 : spec.precision) : NonFinite(value);
    case 'E': {
      if (!std::isfinite(value)) return NonFinite(value);
      char buffer[64];
      // Six decimals are the default, so 12345.678 becomes 1.234568E+004.
      std::snprintf(buffer, sizeof buffer, "%.*e", spec.precision < 0 ? 6 : spec.precision, value);
      return TrimExponentForm(buffer, spec.lower, 3);
    }
    case 'D':
    case 'X':
      // Only whole values are allowed, and the bound keeps the cast inside the int64_t range.
      // 255.0 with "X2" gives FF, while 2.5 with "D" throws.
      if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 9.2e18)
        return FormatInt64(static_cast<int64_t>(value), format);
      throw FormatException("Format specifier was invalid.");
    default:
      return CustomImpl(value, format);
  }
}

std::string NumberText::FormatStoredDouble(double value) {
  // Below this magnitude 15 digits never round up to the overflow.
  constexpr double safe = 1.797693134862315e308;
  // Cut to 15 digits, the largest double would read 1.79769313486232E+308, which is above the
  // maximum and which ParseDouble would refuse.
  if (std::isfinite(value) && std::fabs(value) >= safe) return RoundTrip(value);
  return GeneralImpl(value, 15, false);
}

std::string NumberText::FormatFloat(float value, std::string_view format) {
  Spec spec;
  // Seven digits suit a float's precision; 15 would show the error that widening to double
  // exposes.
  if (format.empty()) return GeneralImpl(value, 7, false);
  if (ParseStandard(format, spec)) {
    if (spec.kind == 'G') return GeneralImpl(value, spec.precision <= 0 ? 7 : spec.precision, spec.lower);
    // Calls the float overload, so the digits are the shortest for a float.
    if (spec.kind == 'R') return RoundTrip(value);
  }
  return FormatDouble(static_cast<double>(value), format);
}

std::string NumberText::General(double value, int precision) {
  return GeneralImpl(value, precision, false);
}

std::string NumberText::RoundTrip(double value) {
  return RoundTripImpl(value, 15);
}

std::string NumberText::RoundTrip(float value) {
  // The limit of 7 moves to scientific notation earlier than for double: 12345678 prints as
  // 1.2345678E+07.
  return RoundTripImpl(value, 7);
}

std::optional<int32_t> NumberText::ParseInt32(std::string_view text) {
  return ParseIntegral<int32_t>(text);
}

std::optional<int64_t> NumberText::ParseInt64(std::string_view text) {
  return ParseIntegral<int64_t>(text);
}

std::optional<double> NumberText::ParseDouble(std::string_view text) {
  text = Engine::Text::TrimWhite(text);
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  if (text == "NaN") return std::numeric_limits<double>::quiet_NaN();
  if (text == "Infinity" || text == "\u221E") {
    return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
  }
  // A sign has already been removed, so a second one, as in "+-5", must be refused before
  // from_chars could accept it.
  if (text.empty() || text[0] == '+' || text[0] == '-') return std::nullopt;
  // from_chars rejects a leading point ("0.5" is fine, ".5" too in C++17 rules? it is not), so allow it.
  std::string owned;
  if (text[0] == '.') {
    owned = "0";
    owned += text;
    // The view now points into owned, which has to live as long as text is used.
    text = owned;
  }
  double value = 0;
  // Takes plain and exponent notation but no group separators: "1,000" stops at the comma and is
  // rejected below.
  auto res = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  if (res.ec == std::errc::result_out_of_range) {
    // Overflow is an error; underflow reads as zero, as the platform does.
    bool tiny = false;
    for (const char* p = text.data(); p != res.ptr; ++p) {
      if (*p == 'e' || *p == 'E') {
        // Overflow and underflow give the same error code, so the exponent's sign tells them
        // apart: "1e-400" reads as 0, "1e400" fails.
        tiny = p + 1 != res.ptr && p[1] == '-';
        break;
      }
    }
    if (!tiny || res.ptr != text.data() + text.size()) return std::nullopt;
    value = 0;
  } else if (res.ec != std::errc() || res.ptr != text.data() + text.size()) {
    return std::nullopt;
  }
  return negative ? -value : value;
}

int64_t NumberText::RoundToInt64(double value) {
  if (std::isnan(value)) return 0;
  double rounded = std::nearbyint(value);  // default rounding mode: half to even
  // As a double this constant is 2^63, one above the largest int64_t, so >= catches the first
  // value that the cast below could not represent.
  if (rounded >= 9223372036854775807.0) return std::numeric_limits<int64_t>::max();
  if (rounded <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(rounded);
}

int32_t NumberText::RoundToInt32(double value) {
  // Rounds before clamping, so 2147483647.5 goes to 2147483648 and is then limited to 2147483647.
  // NaN gives 0.
  int64_t v = RoundToInt64(value);
  if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

}  // namespace Qavix::Core::Util
