/*
 * Holds one log record as plain data, so that it can wait in a queue after the logging call has
 * returned.
 */
#pragma once

#include <exception>
#include <optional>
#include <string>

#include "sdk/foundation/log/LogLevel.h"
#include "sdk/foundation/util/DateTime.h"

namespace Qavix::Core::QLogger {

class Logger;

// A queued log record.
struct LogMessage {
  const Logger* logger = nullptr;
  LogLevel Level = LogLevel::Trace;
  std::string Name;
  std::string Message;
  std::exception_ptr Exception;
  std::optional<std::string> LogStackTrace;
  Util::DateTime TimeOccurred;
  std::optional<std::string> logStackTraceString;

  std::optional<std::string> LogStackTraceAsString() const {
    // logStackTraceString wins whenever it is set, even to an empty string.
    if (logStackTraceString) return logStackTraceString;
    return LogStackTrace;
  }
};

}  // namespace Qavix::Core::QLogger
