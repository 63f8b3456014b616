#pragma once

#include <optional>
#include <string>

#include "sdk/services/log/PerformanceMetricWithLoadTime.h"

namespace Qavix::Qdk::Services::Log {

class PerformanceMetricFirstClick : public PerformanceMetricWithLoadTime {
 public:
  static constexpr const char* MetricName = "first_click";

  const std::string& Metric() const override {
    static const std::string name(MetricName);
    return name;
  }
  Core::Json::JsonObject ToJson() const override {
    Core::Json::JsonObject json = PerformanceMetricWithLoadTime::ToJson();
    return json;
  }
};

}  // namespace Qavix::Qdk::Services::Log
