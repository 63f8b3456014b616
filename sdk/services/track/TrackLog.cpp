#include "sdk/services/track/TrackLog.h"

#include "sdk/foundation/log/Config.h"

namespace Qavix::Qdk::Services::Track {

void TrackLog::Error(const std::string& message) {
  for (const auto& appender : Qavix::Core::QLogger::Config::AppendersList()) {
    if (!appender) continue;
    try {
      appender->WriteMessage(Qavix::Core::QLogger::LogLevel::Error, LogName, message, nullptr);
    } catch (...) {
      // A broken appender must not cost the caller its batch handling.
    }
  }
}

}  // namespace Qavix::Qdk::Services::Track
