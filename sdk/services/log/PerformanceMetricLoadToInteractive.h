#pragma once

#include <string>

#include "sdk/services/log/PerformanceMetricRecord.h"
#include "sdk/services/log/PerformanceMetricWithLoadTime.h"

namespace Qavix::Qdk::Services::Log {

class PerformanceMetricLoadToInteractive
    : public PerformanceMetricRecord<PerformanceMetricLoadToInteractive, PerformanceMetricWithLoadTime> {
 public:
  static constexpr const char* MetricName = "load_to_interactive";
};

}  // namespace Qavix::Qdk::Services::Log
