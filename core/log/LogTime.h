#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

// The two time texts of the file log.
class LogTime {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  // UTC, "yyyyMMdd-HH.mm.ss.fff": the start time in a log file's name.
  static std::string FormatFileNameTime(TimePoint time);
  // Exactly "yyyyMMdd-HH.mm.ss.fff" as written by FormatFileNameTime, else nothing.
  static std::optional<TimePoint> ParseFileNameTime(std::string_view text);
  // Local time, "yyyyMMdd HH:mm:ss.fff": the date of a log line.
  static std::string FormatLineTime(TimePoint time);
};
