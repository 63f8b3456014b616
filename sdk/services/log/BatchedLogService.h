#pragma once

// The batching facade of the remote log service. Entries and metrics are accepted at once and sent
// in lists by two heartbeat-driven batchers.
// Policy:
// - Defaults for each batcher: at most 64000 queued, 16 lists in flight, 2000 per list, every 5 s,
//   3 retries.
// - A log list whose request completes with a failed list result is retried (counted); a list that
//   succeeds is not, and entries refused one by one are not sent again in this run.
// - With a log store, every accepted entry is kept in it until its list has an outcome; a failed
//   list's entries and a successful list's refused entries are kept again, so they are read back
//   and queued at the next start. A faulted or canceled request is not retried and keeps nothing.
// - Metric lists are retried on a failed result like log lists.
// - The batch modifiers given with entries are merged into a cache (later values win), kept in the
//   preferences under "BatchedLogService_batchModifiers", sent with the next list and then cleared.
// Everything runs on the heartbeat's thread.

#include <memory>
#include <string>
#include <vector>

#include "sdk/foundation/threading/Batcher.h"
#include "sdk/foundation/threading/IHeartBeat.h"
#include "sdk/foundation/util/PreferencesBase.h"
#include "sdk/services/log/ILogService.h"
#include "sdk/services/track/IBatchedJobStorage.h"

namespace Qavix::Qdk::Services::Log {

class BatchedLogService : public LogServiceBase {
 public:
  static constexpr const char* BatchModifiersKey = "BatchedLogService_batchModifiers";

  BatchedLogService(
      std::shared_ptr<ILogService> service, std::shared_ptr<Qavix::Core::Threading::IHeartBeat> heartBeat,
      std::shared_ptr<Qavix::Core::Threading::BatcherSettings> logSettings,
      std::shared_ptr<Qavix::Core::Threading::BatcherSettings> performanceSettings,
      std::shared_ptr<Qavix::Core::Util::PreferencesBase> prefs, Engine::Tasks::IMonotonicClock* clock = nullptr,
      std::shared_ptr<Qavix::Qdk::Services::Track::IBatchedJobStorage<LogEntry>> fileLogStorage = nullptr,
      std::shared_ptr<Qavix::Qdk::Services::Track::IBatchedJobStorage<LogEntry>> fileQueueStorage = nullptr);
  ~BatchedLogService() override;

  LogTask Log(const std::string& level, const std::map<std::string, std::string>& entry) override;
  LogBatchTask Log(const std::vector<LogEntry>& entries, const BatchModifiers& batchModifiers) override;
  LogTask LogPerformance(const PerformanceMetricPtr& metric) override;
  LogBatchTask LogPerformance(const std::vector<PerformanceMetricPtr>& metrics) override;

  void PauseBatchers();
  void ResumeBatchers();
  void Flush();
  void Dispose() override;

  const BatchModifiers& CachedBatchModifiers() const { return _cachedBatchModifiers; }
  Qavix::Core::Threading::Batcher<LogEntry>* LogBatcher() { return _logBatcher.get(); }
  Qavix::Core::Threading::Batcher<PerformanceMetricPtr>* PerformanceBatcher() { return _performanceBatcher.get(); }

 private:
  using RetryDone = std::function<void(Qavix::Core::Threading::BatchRetryType)>;
  void SendLogBatch(const std::vector<LogEntry>& entries, RetryDone done);
  void SendPerformanceBatch(const std::vector<PerformanceMetricPtr>& metrics, RetryDone done);
  void SaveModifiers();
  // An entry read back from either store: queued again and kept in the log store.
  void Requeue(const LogEntry& entry);

  std::shared_ptr<ILogService> _service;
  std::unique_ptr<Qavix::Core::Threading::Batcher<LogEntry>> _logBatcher;
  std::unique_ptr<Qavix::Core::Threading::Batcher<PerformanceMetricPtr>> _performanceBatcher;
  std::shared_ptr<Qavix::Core::Util::PreferencesBase> _prefs;
  std::shared_ptr<Qavix::Qdk::Services::Track::IBatchedJobStorage<LogEntry>> _fileLogStorage;
  std::shared_ptr<Qavix::Qdk::Services::Track::IBatchedJobStorage<LogEntry>> _fileQueueStorage;
  std::uint64_t _loadedToken = 0;
  std::uint64_t _queueLoadedToken = 0;
  BatchModifiers _cachedBatchModifiers;
  std::uint64_t _beginLogToken = 0, _beginLogBatchToken = 0;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Qavix::Qdk::Services::Log
