#pragma once

// The stored form of a log entry: its fields' JSON object, ",", its level.

#include <string>

#include "sdk/services/log/LogEntry.h"

namespace Qavix::Qdk::Services::Log {

struct LogJobSerializer {
  static std::string Serialize(const LogEntry& entry) { return entry.SerializeData(); }
  static LogEntry Deserialize(const std::string& data, const std::string& additional) {
    return LogEntry::FromSource(data, additional);
  }
};

}  // namespace Qavix::Qdk::Services::Log
