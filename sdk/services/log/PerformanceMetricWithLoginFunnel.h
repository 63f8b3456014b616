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
    json.Set("category", Category ? Core::Json::JsonValue(*Category) : Core::Json::JsonValue());
    json.Set("loginType", LoginType ? Core::Json::JsonValue(*LoginType) : Core::Json::JsonValue());
    json.Set("context", Context ? Core::Json::JsonValue(*Context) : Core::Json::JsonValue());
    json.Set("funnelStep", FunnelStep ? Core::Json::JsonValue(*FunnelStep) : Core::Json::JsonValue());
    return json;
  }
};

}  // namespace Qavix::Qdk::Services::Log
