#pragma once

#include <optional>
#include <string>

#include "sdk/services/log/PerformanceMetricRecord.h"
#include "sdk/services/log/PerformanceMetricWithLoginFunnel.h"

namespace Qavix::Qdk::Services::Log {

class PerformanceMetricLoginFunnelView
    : public PerformanceMetricRecord<PerformanceMetricLoginFunnelView, PerformanceMetricWithLoginFunnel> {
 public:
  static constexpr const char* MetricName = "login_funnel_view";

  std::optional<std::string> ViewName;

  Core::Json::JsonObject ToJson() const override {
    Core::Json::JsonObject json = PerformanceMetricWithLoginFunnel::ToJson();
    SetOrNull(json, "viewName", ViewName);
    return json;
  }
};

}  // namespace Qavix::Qdk::Services::Log
