#pragma once

#include "sdk/services/log/IPerformanceMetric.h"

#include <string>

namespace Qavix::Qdk::Services::Log {

// A concrete metric record: names itself from Record::MetricName, so each record states only its own
// fields and keys on top of Base.
template <class Record, class Base>
class PerformanceMetricRecord : public Base {
 public:
  const std::string& Metric() const override {
    static const std::string name(Record::MetricName);
    return name;
  }
};

}  // namespace Qavix::Qdk::Services::Log
