/*
 * Derives logger names from C++ types, holds the one process-wide dispatcher and answers per-level
 * questions from the logger's own fields. IsEnabled and ShouldGenerateStackTrace read separate
 * fields, so a level can be enabled without asking for a stack trace.
 */
#include "sdk/foundation/log/Logger.h"

#include "sdk/foundation/util/TextOf.h"

namespace Qavix::Core::QLogger {

std::string Logger::FullNameOf(const std::type_info& type) {
  std::string name = Util::TypeNameOf(type);
  std::string out;
  out.reserve(name.size());
  for (size_t i = 0; i < name.size(); ++i) {
    // Each "::" becomes one ".", and the extra increment skips its second colon, so "A::B" gives
    // "A.B". A lone colon is copied as it is.
    if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
      out += '.';
      ++i;
    } else {
      out += name[i];
    }
  }
  return out;
}

QLoggerDispatcher& Logger::QLoggerDispatcherInstance() {
  static QLoggerDispatcher dispatcher;
  return dispatcher;
}

bool Logger::IsEnabled(LogLevel logLevel) const {
  switch (logLevel) {
    case LogLevel::Trace:
      return traceAppenders != 0;
    case LogLevel::Debug:
      return debugAppenders != 0;
    case LogLevel::Info:
      return infoAppenders != 0;
    case LogLevel::Warn:
      return warnAppenders != 0;
    case LogLevel::Error:
      return errorAppenders != 0;
  }
  return false;
}

bool Logger::ShouldGenerateStackTrace(LogLevel level) const {
  switch (level) {
    case LogLevel::Trace:
      return traceAppendersUseStackTrace;
    case LogLevel::Debug:
      return debugAppendersUseStackTrace;
    case LogLevel::Info:
      return infoAppendersUseStackTrace;
    case LogLevel::Warn:
      return warnAppendersUseStackTrace;
    case LogLevel::Error:
      return errorAppendersUseStackTrace;
  }
  return false;
}

}  // namespace Qavix::Core::QLogger
