#pragma once

#include <string>

#include "sdk/services/log/PerformanceMetricRecord.h"
#include "sdk/services/log/PerformanceMetricWithLoadTime.h"

namespace Qavix::Qdk::Services::Log {

class PerformanceMetricComplete
    : public PerformanceMetricRecord<PerformanceMetricComplete, PerformanceMetricWithLoadTime> {
 public:
  static constexpr const char* MetricName = "complete";
};

}  // namespace Qavix::Qdk::Services::Log
