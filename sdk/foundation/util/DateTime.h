#pragma once

// A calendar date and time in 100-nanosecond ticks since 0001-01-01 00:00:00, the range and resolution
// the SDK's time stamps were defined with (earliest 0001-01-01, latest 9999-12-31 23:59:59.9999999).
// Formats use the invariant custom patterns: yyyy yy MM M dd d HH H hh h mm m ss s f..fffffff F..FFFFFFF
// tt zzz zz z K, quoted literals and backslash escapes.

#include <chrono>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace Qavix::Core::Util {

class DateTime {
 public:
  enum class Kind { Unspecified, Utc, Local };

  static constexpr int64_t TicksPerMillisecond = 10'000;
  static constexpr int64_t TicksPerSecond = 10'000'000;
  static constexpr int64_t TicksPerDay = 864'000'000'000;
  static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;
  static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

  constexpr DateTime() = default;
  explicit constexpr DateTime(int64_t ticks, Kind kind = Kind::Unspecified) : _ticks(ticks), _kind(kind) {}
  static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                            int millisecond = 0, Kind kind = Kind::Unspecified);

  static DateTime UtcNow();
  static DateTime Now();
  static constexpr DateTime MinValue() { return DateTime(0); }
  static constexpr DateTime MaxValue() { return DateTime(MaxTicks); }
  static constexpr DateTime UnixEpoch() { return DateTime(UnixEpochTicks, Kind::Utc); }

  int64_t Ticks() const { return _ticks; }
  Kind GetKind() const { return _kind; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>((_ticks / (TicksPerSecond * 3600)) % 24); }
  int Minute() const { return static_cast<int>((_ticks / (TicksPerSecond * 60)) % 60); }
  int Second() const { return static_cast<int>((_ticks / TicksPerSecond) % 60); }
  int Millisecond() const { return static_cast<int>((_ticks / TicksPerMillisecond) % 1000); }

  DateTime ToLocalTime() const;
  DateTime ToUniversalTime() const;
  DateTime SpecifyKind(Kind kind) const { return DateTime(_ticks, kind, _offsetMinutes); }
  DateTime AddTicks(int64_t ticks) const { return DateTime(_ticks + ticks, _kind, _offsetMinutes); }
  DateTime AddMilliseconds(double ms) const;
  DateTime AddSeconds(double seconds) const { return AddMilliseconds(seconds * 1000.0); }
  // Seconds between two times, ignoring their kinds.
  double SecondsSince(const DateTime& earlier) const {
    return static_cast<double>(_ticks - earlier._ticks) / static_cast<double>(TicksPerSecond);
  }

  // The invariant default form is "MM/dd/yyyy HH:mm:ss".
  std::string ToString(std::string_view format = {}) const;

  friend bool operator==(const DateTime& a, const DateTime& b) { return a._ticks == b._ticks; }
  friend auto operator<=>(const DateTime& a, const DateTime& b) { return a._ticks <=> b._ticks; }

 private:
  constexpr DateTime(int64_t ticks, Kind kind, int offsetMinutes)
      : _ticks(ticks), _kind(kind), _offsetMinutes(offsetMinutes) {}
  int OffsetMinutes() const;
  void Civil(int& year, int& month, int& day) const;

  int64_t _ticks = 0;
  Kind _kind = Kind::Unspecified;
  int _offsetMinutes = 0;  // for local times made by ToLocalTime: their offset from UTC
};

}  // namespace Qavix::Core::Util
