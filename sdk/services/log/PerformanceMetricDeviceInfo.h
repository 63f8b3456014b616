#pragma once

#include <string>

#include "sdk/services/log/PerformanceMetricRecord.h"
#include "sdk/services/log/PerformanceMetricWithDeviceInfo.h"

namespace Qavix::Qdk::Services::Log {

class PerformanceMetricDeviceInfo
    : public PerformanceMetricRecord<PerformanceMetricDeviceInfo, PerformanceMetricWithDeviceInfo> {
 public:
  static constexpr const char* MetricName = "device_info";
};

}  // namespace Qavix::Qdk::Services::Log
