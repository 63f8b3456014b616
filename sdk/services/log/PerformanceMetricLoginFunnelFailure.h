#pragma once

#include <optional>
#include <string>

#include "sdk/services/log/PerformanceMetricRecord.h"
#include "sdk/services/log/PerformanceMetricWithLoginFunnel.h"

namespace Qavix::Qdk::Services::Log {

class PerformanceMetricLoginFunnelFailure
    : public PerformanceMetricRecord<PerformanceMetricLoginFunnelFailure, PerformanceMetricWithLoginFunnel> {
 public:
  static constexpr const char* MetricName = "login_funnel_failure";

  std::optional<std::string> ErrorMessage;
  std::optional<std::string> ConfirmationMethod;

  Core::Json::JsonObject ToJson() const override {
    Core::Json::JsonObject json = PerformanceMetricWithLoginFunnel::ToJson();
    SetOrNull(json, "errorMessage", ErrorMessage);
    SetIfNotEmpty(json, "confirmationMethod", ConfirmationMethod);
    return json;
  }
};

}  // namespace Qavix::Qdk::Services::Log
