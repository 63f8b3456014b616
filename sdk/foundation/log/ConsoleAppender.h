#pragma once

#include <string>

#include "sdk/foundation/log/AppenderBase.h"

namespace Qavix::Core::QLogger {

// Writes "<local time> [LEVEL] name: message" to the engine console (errors as errors, warnings as
// warnings), then the exception if there is one. Nothing in the game creates one.
class ConsoleAppender : public AppenderBase {
 public:
  using AppenderBase::WriteMessage;
  void WriteMessage(LogLevel level, const std::string& name, const std::string& message, const std::exception_ptr& e,
                    const std::string& stackTrace, Util::DateTime timeOccurred) override;

  // The text of one line, as written.
  static std::string FormatLine(LogLevel level, const std::string& name, const std::string& message, bool withException,
                                Util::DateTime timeOccurred);
  static const char* LevelIndicator(LogLevel level);
};

}  // namespace Qavix::Core::QLogger
