#pragma once

#include <exception>
#include <string>

#include "sdk/foundation/log/IAppender.h"
#include "sdk/foundation/util/DateTime.h"

namespace Qavix::Core::QLogger {

// An appender that receives the time of each message and, if it wants one, a stack trace.
class AppenderBase : public IAppender {
 public:
  void WriteMessage(LogLevel level, const std::string& name, const std::string& message,
                    const std::exception_ptr& e) override {
    WriteMessage(level, name, message, e, std::string(), Util::DateTime::UtcNow());
  }
  virtual bool UsesStackTrace() const { return false; }
  virtual bool UsesStackTraceForLevel(LogLevel) const { return false; }
  virtual void WriteMessage(LogLevel level, const std::string& name, const std::string& message,
                            const std::exception_ptr& e, const std::string& stackTrace,
                            Util::DateTime timeOccurred) = 0;
};

}  // namespace Qavix::Core::QLogger
