#pragma once

#include "sdk/foundation/log/IAppender.h"

#include <exception>
#include <string>

// Routes the maker SDK's logger into the game's file log: Trace and Info become info lines, Debug
// goes to the console only, Warn and Error keep their level; each line is the logger's name, a
// blank and the message. The start-up registers it with the SDK logger under "logfile".
class LoggerAppender final : public Qavix::Core::QLogger::IAppender {
 public:
  static constexpr const char* RegistrationKey = "logfile";

  void WriteMessage(Qavix::Core::QLogger::LogLevel level, const std::string& name, const std::string& message,
                    const std::exception_ptr& e) override;
};
