#include "sdk/services/analytics/adapters/QdkLogServiceAdapter.h"

#include "sdk/foundation/results/Preconditions.h"

namespace Qavix::Metrics::Analytics::Adapters {

using Qavix::Core::Preconditions;
namespace LogNs = Qavix::Qdk::Services::Log;

QdkLogServiceAdapter::LogMetricBase::LogMetricBase(std::string metric, const LogBuilderBase& b)
    : mMetric(std::move(metric)) {
  bool ok = Preconditions::False(!b.Category || b.Category->empty(), "string.IsNullOrEmpty(builder.Category)");
  ok &= static_cast<bool>(
      Preconditions::False(!b.GamePhase || b.GamePhase->empty(), "string.IsNullOrEmpty(builder.GamePhase)"));
  ok &= static_cast<bool>(
      Preconditions::False(!b.AppVersion || b.AppVersion->empty(), "string.IsNullOrEmpty(builder.AppVersion)"));
  ok &= static_cast<bool>(Preconditions::True(b.MemoryUsageMB >= 0, "builder.MemoryUsageMB >= 0"));
  if (!ok) return;
  auto& j = mJsonDictionary;
  j.Set("category", *b.Category);
  j.Set("gamePhase", *b.GamePhase);
  j.Set("appVersion", *b.AppVersion);
  j.Set("memUsageMB", b.MemoryUsageMB);
  j.Set("sessionId", b.SessionId ? Qavix::Core::Json::JsonValue(*b.SessionId) : Qavix::Core::Json::JsonValue());
  if (b.DeviceModel) j.Set("deviceModel", *b.DeviceModel);
  if (b.ClientId) j.Set("clientId", static_cast<int>(*b.ClientId));
  if (b.DeviceMemoryMB) j.Set("deviceMemoryMB", *b.DeviceMemoryMB);
  if (b.CarrierName) j.Set("carrierName", *b.CarrierName);
}

QdkLogServiceAdapter::LogPerformanceMetric::LogPerformanceMetric(const LogPerformanceBuilder& b)
    : LogMetricBase("analytics_performance", b) {
  bool ok = Preconditions::True(b.FrameTime >= 0, "builder.FrameTime >= 0");
  ok &= static_cast<bool>(Preconditions::True(b.NumberOfSamples > 0, "builder.NumberOfSamples > 0"));
  if (!ok) return;
  mJsonDictionary.Set("frameTime", b.FrameTime);
  mJsonDictionary.Set("numberOfSamples", b.NumberOfSamples);
}

QdkLogServiceAdapter::LogLoadTimeMetric::LogLoadTimeMetric(const LogLoadTimeBuilder& b)
    : LogMetricBase("analytics_load_time", b) {
  if (!Preconditions::True(b.LoadTime >= 0, "builder.LoadTime >= 0")) return;
  mJsonDictionary.Set("loadTime", b.LoadTime);
}

QdkLogServiceAdapter::LogCrashMetric::LogCrashMetric(const LogCrashBuilder& b) : LogMetricBase("analytics_crash", b) {
  if (!Preconditions::False(!b.CrashInfo || b.CrashInfo->empty(), "string.IsNullOrEmpty(builder.CrashInfo)")) return;
  mJsonDictionary.Set("crashInfo", *b.CrashInfo);
  mJsonDictionary.Set("sessionDuration", b.SessionDuration);
}

QdkLogServiceAdapter::QdkLogServiceAdapter(std::shared_ptr<LogNs::ILogService> logService, std::int32_t batchLimit)
    : mLogService(std::move(logService)), mBatchLimit(batchLimit) {
  if (auto* inner = dynamic_cast<LogNs::LogServiceBase*>(mLogService.get())) {
    mBeginLogToken = inner->BeginLog.Subscribe([this](const LogNs::LogServiceBase::BeginLogEventArgs& e) {
      RaiseBeginLog(LogBeginEventArgs{e.MethodName, false});
    });
    mBeginLogBatchToken =
        inner->BeginLogBatch.Subscribe([this](const LogNs::LogServiceBase::BeginLogBatchEventArgs& e) {
          RaiseBeginLogBatch(LogBeginEventArgs{e.MethodName, true});
        });
    mSubscribed = true;
  }
}

QdkLogServiceAdapter::~QdkLogServiceAdapter() {
  ClearTelemetryEvents();
}

void QdkLogServiceAdapter::ClearTelemetryEvents() {
  if (!mSubscribed) return;
  mSubscribed = false;
  if (auto* inner = dynamic_cast<LogNs::LogServiceBase*>(mLogService.get())) {
    inner->BeginLog.Unsubscribe(mBeginLogToken);
    inner->BeginLogBatch.Unsubscribe(mBeginLogBatchToken);
  }
}

void QdkLogServiceAdapter::Log(std::shared_ptr<const LogNs::IPerformanceMetric> metric) {
  if (mBatchMode) {
    if (mBatchLimit > 0 && static_cast<std::int64_t>(mPerformanceMetricsList.size()) >= mBatchLimit) {
      mPerformanceMetricsList.erase(mPerformanceMetricsList.begin());
    }
    mPerformanceMetricsList.push_back(std::move(metric));
    return;
  }
  if (mLogService) (void)mLogService->LogPerformance(metric);
}

void QdkLogServiceAdapter::LogPerformance(const LogPerformanceBuilder& builder) {
  Log(std::make_shared<LogPerformanceMetric>(builder));
}
void QdkLogServiceAdapter::LogLoadTime(const LogLoadTimeBuilder& builder) {
  Log(std::make_shared<LogLoadTimeMetric>(builder));
}
void QdkLogServiceAdapter::LogCrash(const LogCrashBuilder& builder) {
  Log(std::make_shared<LogCrashMetric>(builder));
}

void QdkLogServiceAdapter::StartBatch() {
  if (!Preconditions::False(mBatchMode, "mBatchMode")) return;
  mBatchMode = true;
}

void QdkLogServiceAdapter::EndBatch() {
  if (!Preconditions::True(mBatchMode, "mBatchMode")) return;
  if (!mPerformanceMetricsList.empty() && mLogService) { (void)mLogService->LogPerformance(mPerformanceMetricsList); }
  mPerformanceMetricsList.clear();
  mBatchMode = false;
}

}  // namespace Qavix::Metrics::Analytics::Adapters
