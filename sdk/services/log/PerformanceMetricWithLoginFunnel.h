#pragma once

#include <optional>
#include <string>

#include "sdk/services/log/IPerformanceMetric.h"

namespace Qavix::Qdk::Services::Log {

// Shared fields of several metric records; each always written, a missing one as null.
class PerformanceMetricWithLoginFunnel : public IPerformanceMetric {
 public:
  std::optional<std::string> Category;
  std::optional<std::string> LoginType;
  std::optional<std::string> Context;
  std::optional<std::string> FunnelStep;

  Core::Json::JsonObject ToJson() const override {
    Core::Json::JsonObject json;
    SetOrNull(json, "category", Category);
    SetOrNull(json, "loginType", LoginType);
    SetOrNull(json, "context", Context);
    SetOrNull(json, "funnelStep", FunnelStep);
    return json;
  }
};

}  // namespace Qavix::Qdk::Services::Log
