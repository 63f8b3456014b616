#pragma once

#include <string>

#include "sdk/services/log/PerformanceMetricRecord.h"
#include "sdk/services/log/PerformanceMetricWithLoadTime.h"

namespace Qavix::Qdk::Services::Log {

class PerformanceMetricLobby : public PerformanceMetricRecord<PerformanceMetricLobby, PerformanceMetricWithLoadTime> {
 public:
  static constexpr const char* MetricName = "lobby";
};

}  // namespace Qavix::Qdk::Services::Log
