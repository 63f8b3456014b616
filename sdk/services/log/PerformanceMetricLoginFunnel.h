#pragma once

#include <optional>
#include <string>

#include "sdk/services/log/PerformanceMetricRecord.h"
#include "sdk/services/log/PerformanceMetricWithLoginFunnel.h"

namespace Qavix::Qdk::Services::Log {

class PerformanceMetricLoginFunnel
    : public PerformanceMetricRecord<PerformanceMetricLoginFunnel, PerformanceMetricWithLoginFunnel> {
 public:
  static constexpr const char* MetricName = "login_funnel";

  std::optional<std::string> ConfirmationMethod;

  Core::Json::JsonObject ToJson() const override {
    Core::Json::JsonObject json = PerformanceMetricWithLoginFunnel::ToJson();
    SetIfNotEmpty(json, "confirmationMethod", ConfirmationMethod);
    return json;
  }
};

}  // namespace Qavix::Qdk::Services::Log
