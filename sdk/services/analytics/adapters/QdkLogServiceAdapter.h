#pragma once

// The log facade over the remote log service: the pipeline's performance, load-time and crash
// records become "analytics_performance", "analytics_load_time" and "analytics_crash" metrics. In
// batch mode metrics are collected (the oldest dropped beyond the limit) and sent as one list at
// EndBatch; otherwise each is sent at once. Outcomes are not read.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "sdk/foundation/json/JsonObject.h"
#include "sdk/services/analytics/adapters/LogServiceBase.h"
#include "sdk/services/log/ILogService.h"

namespace Qavix::Metrics::Analytics::Adapters {

class QdkLogServiceAdapter : public LogServiceBase {
 public:
  // A metric built from a log builder; keys whose checks fail are left out.
  class LogMetricBase : public Qavix::Qdk::Services::Log::IPerformanceMetric {
   public:
    LogMetricBase(std::string metric, const LogBuilderBase& builder);
    const std::string& Metric() const override { return mMetric; }
    Qavix::Core::Json::JsonObject ToJson() const override { return mJsonDictionary; }

   protected:
    std::string mMetric;
    Qavix::Core::Json::JsonObject mJsonDictionary;
  };
  class LogPerformanceMetric : public LogMetricBase {
   public:
    explicit LogPerformanceMetric(const LogPerformanceBuilder& builder);
  };
  class LogLoadTimeMetric : public LogMetricBase {
   public:
    explicit LogLoadTimeMetric(const LogLoadTimeBuilder& builder);
  };
  class LogCrashMetric : public LogMetricBase {
   public:
    explicit LogCrashMetric(const LogCrashBuilder& builder);
  };

  QdkLogServiceAdapter(std::shared_ptr<Qavix::Qdk::Services::Log::ILogService> logService, std::int32_t batchLimit);
  ~QdkLogServiceAdapter() override;

  void ClearTelemetryEvents() override;
  void LogPerformance(const LogPerformanceBuilder& builder) override;
  void LogLoadTime(const LogLoadTimeBuilder& builder) override;
  void LogCrash(const LogCrashBuilder& builder) override;
  void StartBatch() override;
  void EndBatch() override;

  bool IsBatchMode() const { return mBatchMode; }
  std::size_t PendingMetrics() const { return mPerformanceMetricsList.size(); }

 private:
  void Log(std::shared_ptr<const Qavix::Qdk::Services::Log::IPerformanceMetric> metric);

  std::shared_ptr<Qavix::Qdk::Services::Log::ILogService> mLogService;
  bool mBatchMode = false;
  std::vector<Qavix::Qdk::Services::Log::PerformanceMetricPtr> mPerformanceMetricsList;
  std::int32_t mBatchLimit;
  std::uint64_t mBeginLogToken = 0, mBeginLogBatchToken = 0;
  bool mSubscribed = false;
};

}  // namespace Qavix::Metrics::Analytics::Adapters
