#pragma once

#include <exception>
#include <string>

#include "sdk/foundation/log/LogLevel.h"

namespace Qavix::Core::QLogger {

// Something that writes log lines somewhere; `name` is the logger's name.
class IAppender {
 public:
  virtual ~IAppender() = default;
  virtual void WriteMessage(LogLevel level, const std::string& name, const std::string& message,
                            const std::exception_ptr& e) = 0;
};

}  // namespace Qavix::Core::QLogger
