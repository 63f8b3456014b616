#pragma once

#include <optional>
#include <string>

#include "sdk/services/log/PerformanceMetricWithLoginFunnel.h"

namespace Qavix::Qdk::Services::Log {

class PerformanceMetricLoginFunnel : public PerformanceMetricWithLoginFunnel {
 public:
  static constexpr const char* MetricName = "login_funnel";

  std::optional<std::string> ConfirmationMethod;

  const std::string& Metric() const override {
    static const std::string name(MetricName);
    return name;
  }
  Core::Json::JsonObject ToJson() const override {
    Core::Json::JsonObject json = PerformanceMetricWithLoginFunnel::ToJson();
    if (ConfirmationMethod && !ConfirmationMethod->empty()) json.Set("confirmationMethod", *ConfirmationMethod);
    return json;
  }
};

}  // namespace Qavix::Qdk::Services::Log
