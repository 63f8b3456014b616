#include "sdk/foundation/util/DateTime.h"

#include <cmath>
#include <ctime>

#include "sdk/foundation/util/SystemExceptions.h"

namespace Qavix::Core::Util {
namespace {

// Days since 0001-01-01 for a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // Days since 1970-01-01, then shifted to 0001-01-01 (719162 days earlier).
  return era * 146097 + static_cast<int64_t>(doe) - 719468 + 719162;
}

void CivilFromDays(int64_t days, int& year, int& month, int& day) {
  int64_t z = days - 719162 + 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t y = static_cast<int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp + (mp < 10 ? 3 : -9);
  year = static_cast<int>(y + (m <= 2));
  month = static_cast<int>(m);
  day = static_cast<int>(d);
}

int LocalOffsetMinutesAt(int64_t utcTicks) {
  int64_t seconds = (utcTicks - DateTime::UnixEpochTicks) / DateTime::TicksPerSecond;
  time_t t = static_cast<time_t>(seconds);
  std::tm local{};
  if (localtime_r(&t, &local) == nullptr) return 0;
  return static_cast<int>(local.tm_gmtoff / 60);
}

void Pad(std::string& out, int64_t value, int width) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  if (value < 0) out += '-';
  for (int i = static_cast<int>(digits.size()); i < width; ++i) out += '0';
  out += digits;
}

}  // namespace

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second, int millisecond,
                             Kind kind) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) {
    throw ArgumentException("Year, Month, and Day parameters describe an un-representable DateTime.");
  }
  int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
  int64_t ticks = days * TicksPerDay + (static_cast<int64_t>(hour) * 3600 + minute * 60 + second) * TicksPerSecond +
                  static_cast<int64_t>(millisecond) * TicksPerMillisecond;
  return DateTime(ticks, kind);
}

DateTime DateTime::UtcNow() {
  auto now = std::chrono::system_clock::now().time_since_epoch();
  int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() / 100;
  return DateTime(UnixEpochTicks + ticks, Kind::Utc);
}

DateTime DateTime::Now() {
  return UtcNow().ToLocalTime();
}

void DateTime::Civil(int& year, int& month, int& day) const {
  CivilFromDays(_ticks / TicksPerDay, year, month, day);
}

int DateTime::Year() const {
  int y, m, d;
  Civil(y, m, d);
  return y;
}

int DateTime::Month() const {
  int y, m, d;
  Civil(y, m, d);
  return m;
}

int DateTime::Day() const {
  int y, m, d;
  Civil(y, m, d);
  return d;
}

DateTime DateTime::ToLocalTime() const {
  if (_kind == Kind::Local) return *this;
  int offset = LocalOffsetMinutesAt(_ticks);
  int64_t ticks = _ticks + static_cast<int64_t>(offset) * 60 * TicksPerSecond;
  if (ticks < 0) ticks = 0;
  if (ticks > MaxTicks) ticks = MaxTicks;
  return DateTime(ticks, Kind::Local, offset);
}

DateTime DateTime::ToUniversalTime() const {
  if (_kind == Kind::Utc) return *this;
  int offset = OffsetMinutes();
  int64_t ticks = _ticks - static_cast<int64_t>(offset) * 60 * TicksPerSecond;
  if (ticks < 0) ticks = 0;
  if (ticks > MaxTicks) ticks = MaxTicks;
  return DateTime(ticks, Kind::Utc);
}

int DateTime::OffsetMinutes() const {
  if (_kind == Kind::Utc) return 0;
  if (_offsetMinutes != 0) return _offsetMinutes;
  return LocalOffsetMinutesAt(_ticks);
}

DateTime DateTime::AddMilliseconds(double ms) const {
  constexpr double limit = static_cast<double>(MaxTicks / TicksPerMillisecond);
  double rounded = std::round(ms);
  if (!(rounded > -limit && rounded < limit)) {
    throw ArgumentException("The added or subtracted value results in an un-representable DateTime.");
  }
  int64_t ticks = _ticks + static_cast<int64_t>(rounded) * TicksPerMillisecond;
  if (ticks < 0 || ticks > MaxTicks) {
    throw ArgumentException("The added or subtracted value results in an un-representable DateTime.");
  }
  return DateTime(ticks, _kind, _offsetMinutes);
}

std::string DateTime::ToString(std::string_view format) const {
  if (format.empty()) format = "MM/dd/yyyy HH:mm:ss";
  int year, month, day;
  Civil(year, month, day);
  std::string out;
  size_t i = 0;
  while (i < format.size()) {
    char c = format[i];
    size_t run = 1;
    while (i + run < format.size() && format[i + run] == c) ++run;
    switch (c) {
      case 'y':
        if (run <= 2) {
          Pad(out, year % 100, static_cast<int>(run));
        } else {
          Pad(out, year, static_cast<int>(run));
        }
        break;
      case 'M':
        Pad(out, month, run >= 2 ? 2 : 1);
        break;
      case 'd':
        Pad(out, day, run >= 2 ? 2 : 1);
        break;
      case 'H':
        Pad(out, Hour(), run >= 2 ? 2 : 1);
        break;
      case 'h':
        Pad(out, Hour() % 12 == 0 ? 12 : Hour() % 12, run >= 2 ? 2 : 1);
        break;
      case 'm':
        Pad(out, Minute(), run >= 2 ? 2 : 1);
        break;
      case 's':
        Pad(out, Second(), run >= 2 ? 2 : 1);
        break;
      case 'f':
      case 'F': {
        size_t digits = run > 7 ? 7 : run;
        int64_t fraction = _ticks % TicksPerSecond;
        for (size_t k = digits; k < 7; ++k) fraction /= 10;
        std::string text;
        Pad(text, fraction, static_cast<int>(digits));
        if (c == 'F') {
          while (!text.empty() && text.back() == '0') text.pop_back();
          if (text.empty() && !out.empty() && out.back() == '.') out.pop_back();
        }
        out += text;
        break;
      }
      case 't':
        out += Hour() < 12 ? (run >= 2 ? "AM" : "A") : (run >= 2 ? "PM" : "P");
        break;
      case 'z': {
        int offset = OffsetMinutes();
        out += offset < 0 ? '-' : '+';
        int absolute = offset < 0 ? -offset : offset;
        if (run == 1) {
          out += std::to_string(absolute / 60);
        } else {
          Pad(out, absolute / 60, 2);
          if (run >= 3) {
            out += ':';
            Pad(out, absolute % 60, 2);
          }
        }
        break;
      }
      case 'K':
        if (_kind == Kind::Utc) {
          out += 'Z';
        } else if (_kind == Kind::Local) {
          int offset = OffsetMinutes();
          out += offset < 0 ? '-' : '+';
          int absolute = offset < 0 ? -offset : offset;
          Pad(out, absolute / 60, 2);
          out += ':';
          Pad(out, absolute % 60, 2);
        }
        run = 1;
        break;
      case '\'':
      case '"': {
        size_t end = format.find(c, i + 1);
        if (end == std::string_view::npos) end = format.size();
        out += format.substr(i + 1, end - i - 1);
        i = end + 1;
        continue;
      }
      case '\\':
        if (i + 1 < format.size()) out += format[i + 1];
        i += 2;
        continue;
      default:
        out.append(run, c);
        break;
    }
    i += run;
  }
  return out;
}

}  // namespace Qavix::Core::Util
