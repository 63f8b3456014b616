/*
 * Turns one log record into a single line of text and sends it to the engine console at the
 * severity that fits its level. WriteMessage does the routing and takes its text from FormatLine,
 * which gets the level's tag from LevelIndicator. No state is kept between calls, so the output
 * depends on the arguments alone.
 */
#include "sdk/foundation/log/ConsoleAppender.h"

#include "engine/platform/Debug.h"
#include "sdk/foundation/util/StringFormat.h"

namespace Qavix::Core::QLogger {

const char* ConsoleAppender::LevelIndicator(LogLevel level) {
  switch (level) {
    case LogLevel::Trace:
      return "TRACE";
    case LogLevel::Debug:
      return "DEBUG";
    case LogLevel::Info:
      return "INFO";
    case LogLevel::Warn:
      return "WARN";
    case LogLevel::Error:
      return "ERROR";
  }
  return "";
}

std::string ConsoleAppender::FormatLine(LogLevel level, const std::string& name, const std::string& message,
                                        bool withException, Util::DateTime timeOccurred) {
  // With an exception the line ends in a colon, because WriteMessage logs the exception itself as
  // a separate entry right after it.
  const char* format = withException ? "{0:yyyy-MM-dd HH:mm:ss.fffffffzzz} [{1}] {2}: {3} - with exception:"
                                     : "{0:yyyy-MM-dd HH:mm:ss.fffffffzzz} [{1}] {2}: {3}";
  return Util::StringFormat::Format(format, timeOccurred.ToLocalTime(), std::string(LevelIndicator(level)), name,
                                    message);
}

void ConsoleAppender::WriteMessage(LogLevel level, const std::string& name, const std::string& message,
                                   const std::exception_ptr& e, const std::string&, Util::DateTime timeOccurred) {
  std::string line = FormatLine(level, name, message, static_cast<bool>(e), timeOccurred);
  if (level == LogLevel::Error) {
    Engine::Debug::LogError(line);
  } else if (level == LogLevel::Warn) {
    Engine::Debug::LogWarning(line);
  } else {
    Engine::Debug::Log(line);
  }
  if (e) Engine::Debug::LogException(e);
}

}  // namespace Qavix::Core::QLogger
