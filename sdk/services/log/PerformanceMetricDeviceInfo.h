#pragma once

#include <optional>
#include <string>

#include "sdk/services/log/PerformanceMetricWithDeviceInfo.h"

namespace Qavix::Qdk::Services::Log {

class PerformanceMetricDeviceInfo : public PerformanceMetricWithDeviceInfo {
 public:
  static constexpr const char* MetricName = "device_info";

  const std::string& Metric() const override {
    static const std::string name(MetricName);
    return name;
  }
  Core::Json::JsonObject ToJson() const override {
    Core::Json::JsonObject json = PerformanceMetricWithDeviceInfo::ToJson();
    return json;
  }
};

}  // namespace Qavix::Qdk::Services::Log
