#pragma once

#include <optional>
#include <string>

#include "sdk/services/log/PerformanceMetricWithLoginFunnel.h"

namespace Qavix::Qdk::Services::Log {

class PerformanceMetricLoginFunnelView : public PerformanceMetricWithLoginFunnel {
 public:
  static constexpr const char* MetricName = "login_funnel_view";

  std::optional<std::string> ViewName;

  const std::string& Metric() const override {
    static const std::string name(MetricName);
    return name;
  }
  Core::Json::JsonObject ToJson() const override {
    Core::Json::JsonObject json = PerformanceMetricWithLoginFunnel::ToJson();
    json.Set("viewName", ViewName ? Core::Json::JsonValue(*ViewName) : Core::Json::JsonValue());
    return json;
  }
};

}  // namespace Qavix::Qdk::Services::Log
