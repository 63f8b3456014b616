#pragma once

#include <optional>
#include <string>

#include "sdk/services/log/PerformanceMetricRecord.h"
#include "sdk/services/log/PerformanceMetricWithDeviceInfo.h"

namespace Qavix::Qdk::Services::Log {

class PerformanceMetricStutterGameAction
    : public PerformanceMetricRecord<PerformanceMetricStutterGameAction, PerformanceMetricWithDeviceInfo> {
 public:
  static constexpr const char* MetricName = "stutter_game_action";

  std::optional<std::string> GameActionId;
  std::optional<std::string> SessionId;
  std::optional<std::string> StutterRate;

  Core::Json::JsonObject ToJson() const override {
    Core::Json::JsonObject json = PerformanceMetricWithDeviceInfo::ToJson();
    SetOrNull(json, "gameActionId", GameActionId);
    SetOrNull(json, "sessionId", SessionId);
    SetOrNull(json, "stutterRate", StutterRate);
    return json;
  }
};

}  // namespace Qavix::Qdk::Services::Log
