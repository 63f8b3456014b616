#pragma once

#include <optional>
#include <string>

#include "sdk/services/log/IPerformanceMetric.h"
#include "sdk/services/log/PerformanceMetricRecord.h"

namespace Qavix::Qdk::Services::Log {

class PerformanceMetricSessionInfo : public PerformanceMetricRecord<PerformanceMetricSessionInfo, IPerformanceMetric> {
 public:
  static constexpr const char* MetricName = "session_info";

  std::optional<std::string> NetworkConnection;
  std::optional<std::string> ResumeType;

  Core::Json::JsonObject ToJson() const override {
    Core::Json::JsonObject json;
    SetOrNull(json, "networkConnection", NetworkConnection);
    SetOrNull(json, "resumeType", ResumeType);
    return json;
  }
};

}  // namespace Qavix::Qdk::Services::Log
