#pragma once

#include <optional>
#include <string>

#include "sdk/services/log/PerformanceMetricWithLoginFunnel.h"

namespace Qavix::Qdk::Services::Log {

class PerformanceMetricLoginFunnelFailure : public PerformanceMetricWithLoginFunnel {
 public:
  static constexpr const char* MetricName = "login_funnel_failure";

  std::optional<std::string> ErrorMessage;
  std::optional<std::string> ConfirmationMethod;

  const std::string& Metric() const override {
    static const std::string name(MetricName);
    return name;
  }
  Core::Json::JsonObject ToJson() const override {
    Core::Json::JsonObject json = PerformanceMetricWithLoginFunnel::ToJson();
    json.Set("errorMessage", ErrorMessage ? Core::Json::JsonValue(*ErrorMessage) : Core::Json::JsonValue());
    if (ConfirmationMethod && !ConfirmationMethod->empty()) json.Set("confirmationMethod", *ConfirmationMethod);
    return json;
  }
};

}  // namespace Qavix::Qdk::Services::Log
