#pragma once

namespace Qavix::Metrics::Analytics {
class AnalyticsHooks;
class AnalyticsTelemetry;
}  // namespace Qavix::Metrics::Analytics

namespace Qavix::Metrics::Analytics::Adapters {

// An optional observer the service binds to its hooks and telemetry for its lifetime.
class UserAcquisitionAdapterBase {
 public:
  virtual ~UserAcquisitionAdapterBase() = default;
  virtual void Bind(AnalyticsHooks& analyticsHooks, AnalyticsTelemetry& telemetry) = 0;
  virtual void Unbind(AnalyticsHooks& analyticsHooks) = 0;
};

}  // namespace Qavix::Metrics::Analytics::Adapters
