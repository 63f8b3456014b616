#pragma once

#include "core/log/LogLevel.h"

#include <string>

// One buffered line of the file log.
struct LogMessage {
  LogLevel Level = LogLevel::Info;
  std::string Message;
  // The local time of the call, "yyyyMMdd HH:mm:ss.fff".
  std::string Date;

  // Date, " | ", the first letter of the level, " | ", the message.
  std::string Format() const;
};
