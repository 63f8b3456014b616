#pragma once

#include <optional>
#include <string>

#include "sdk/services/log/PerformanceMetricWithLoadTime.h"

namespace Qavix::Qdk::Services::Log {

class PerformanceMetricLevel : public PerformanceMetricWithLoadTime {
 public:
  static constexpr const char* MetricName = "level";

  std::optional<std::string> LevelId;
  std::optional<std::string> Sequence;

  const std::string& Metric() const override {
    static const std::string name(MetricName);
    return name;
  }
  Core::Json::JsonObject ToJson() const override {
    Core::Json::JsonObject json = PerformanceMetricWithLoadTime::ToJson();
    json.Set("levelId", LevelId ? Core::Json::JsonValue(*LevelId) : Core::Json::JsonValue());
    json.Set("sequence", Sequence ? Core::Json::JsonValue(*Sequence) : Core::Json::JsonValue());
    return json;
  }
};

}  // namespace Qavix::Qdk::Services::Log
