#pragma once

#include <string>

#include "sdk/services/log/PerformanceMetricRecord.h"
#include "sdk/services/log/PerformanceMetricWithLoadTime.h"

namespace Qavix::Qdk::Services::Log {

class PerformanceMetricFirstClick
    : public PerformanceMetricRecord<PerformanceMetricFirstClick, PerformanceMetricWithLoadTime> {
 public:
  static constexpr const char* MetricName = "first_click";
};

}  // namespace Qavix::Qdk::Services::Log
