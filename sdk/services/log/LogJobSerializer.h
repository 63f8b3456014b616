#pragma once

// The stored form of a log entry: its fields' JSON object, ",", its level.

#include <string>

#include "sdk/services/log/LogEntry.h"
#include "sdk/services/track/IJobSerializer.h"

namespace Qavix::Qdk::Services::Log {

class LogJobSerializer : public Qavix::Qdk::Services::Track::IJobSerializer<LogEntry> {
 public:
  std::string Serialize(const LogEntry& entry) const override { return entry.SerializeData(); }
  LogEntry Deserialize(const std::string& data, const std::string& additional) const override {
    return LogEntry::FromSource(data, additional);
  }
};

}  // namespace Qavix::Qdk::Services::Log
