#pragma once

#include <optional>
#include <string>

#include "sdk/services/log/PerformanceMetricRecord.h"
#include "sdk/services/log/PerformanceMetricWithDeviceInfo.h"

namespace Qavix::Qdk::Services::Log {

class PerformanceMetricStutterLoadToInteractive
    : public PerformanceMetricRecord<PerformanceMetricStutterLoadToInteractive, PerformanceMetricWithDeviceInfo> {
 public:
  static constexpr const char* MetricName = "stutter_load_to_interactive";

  std::optional<std::string> SessionId;
  std::optional<std::string> StutterRate;

  Core::Json::JsonObject ToJson() const override {
    Core::Json::JsonObject json = PerformanceMetricWithDeviceInfo::ToJson();
    SetOrNull(json, "sessionId", SessionId);
    SetOrNull(json, "stutterRate", StutterRate);
    return json;
  }
};

}  // namespace Qavix::Qdk::Services::Log
