#pragma once

#include <exception>
#include <string>

#include "sdk/foundation/log/LogLevel.h"
#include "sdk/foundation/util/DateTime.h"

namespace Qavix::Core::QLogger {

class Logger;

// Would hand queued messages to appenders; in this program it drops them.
class QLoggerDispatcher {
 public:
  void ProcessLoggedMessages() {}
  void AddLogMessage(const Logger*, LogLevel, const std::string&, const std::string&, const std::exception_ptr&,
                     const std::string&, Util::DateTime) {}
};

}  // namespace Qavix::Core::QLogger
