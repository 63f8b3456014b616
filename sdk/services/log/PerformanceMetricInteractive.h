#pragma once

#include <string>

#include "sdk/services/log/PerformanceMetricRecord.h"
#include "sdk/services/log/PerformanceMetricWithLoadTime.h"

namespace Qavix::Qdk::Services::Log {

class PerformanceMetricInteractive
    : public PerformanceMetricRecord<PerformanceMetricInteractive, PerformanceMetricWithLoadTime> {
 public:
  static constexpr const char* MetricName = "interactive";
};

}  // namespace Qavix::Qdk::Services::Log
