/*
 * Joins logger name and message and passes the text to the Logger method chosen by level; the
 * exception argument is ignored.
 */
#include "core/log/LoggerAppender.h"

#include "core/log/Logger.h"

void LoggerAppender::WriteMessage(Qavix::Core::QLogger::LogLevel level, const std::string& name,
                                  const std::string& message, const std::exception_ptr&) {
  using Qavix::Core::QLogger::LogLevel;
  const std::string text = name + " " + message;
  // The using declaration above makes these the SDK's levels, not the game's own LogLevel.
  switch (level) {
    case LogLevel::Trace:
    case LogLevel::Info:
      Logger::Info(text);
      break;
    case LogLevel::Debug:
      Logger::Debug(text);
      break;
    case LogLevel::Warn:
      Logger::Warn(text);
      break;
    case LogLevel::Error:
      Logger::Error(text);
      break;
  }
}
