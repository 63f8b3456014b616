/*
 * Defines the log severities in rising order and gives each a mixed-case name.
 */
#pragma once

#include <string>

namespace Qavix::Core::QLogger {

enum class LogLevel { Trace = 0, Debug = 1, Info = 2, Warn = 3, Error = 4 };

inline std::string ToString(LogLevel level) {
  switch (level) {
    case LogLevel::Trace:
      return "Trace";
    case LogLevel::Debug:
      return "Debug";
    case LogLevel::Info:
      return "Info";
    case LogLevel::Warn:
      return "Warn";
    case LogLevel::Error:
      return "Error";
  }
  // A value cast from outside the enum prints as its number, so 7 gives "7".
  return std::to_string(static_cast<int>(level));
}

}  // namespace Qavix::Core::QLogger
