#pragma once

#include <optional>
#include <string>

#include "sdk/services/log/IPerformanceMetric.h"

namespace Qavix::Qdk::Services::Log {

class PerformanceMetricSessionInfo : public IPerformanceMetric {
 public:
  static constexpr const char* MetricName = "session_info";

  std::optional<std::string> NetworkConnection;
  std::optional<std::string> ResumeType;

  const std::string& Metric() const override {
    static const std::string name(MetricName);
    return name;
  }
  Core::Json::JsonObject ToJson() const override {
    Core::Json::JsonObject json;
    json.Set("networkConnection", NetworkConnection ? Core::Json::JsonValue(*NetworkConnection) : Core::Json::JsonValue());
    json.Set("resumeType", ResumeType ? Core::Json::JsonValue(*ResumeType) : Core::Json::JsonValue());
    return json;
  }
};

}  // namespace Qavix::Qdk::Services::Log
