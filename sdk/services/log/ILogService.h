#pragma once

// What a remote log service offers: single entries and lists of entries, single performance metrics
// and lists of them. Every call returns a task at once.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/tasks/Task.h"
#include "sdk/foundation/results/Result.h"
#include "sdk/foundation/util/Notification.h"
#include "sdk/services/log/IPerformanceMetric.h"
#include "sdk/services/log/LogBatchResult.h"
#include "sdk/services/log/LogEntry.h"

namespace Qavix::Qdk::Services::Log {

using LogTask = Engine::Tasks::Task<Qavix::Core::Result<>>;
using LogBatchTask = Engine::Tasks::Task<LogBatchResult>;
using BatchModifiers = std::map<std::string, std::string>;

// The request a log operation has just started: its task (the outcome the caller gets) and the
// operation's name.
template <typename T>
struct LogEventArgs {
  Engine::Tasks::Task<T> LogTask;
  std::string MethodName;
};

class ILogService {
 public:
  virtual ~ILogService() = default;
  virtual bool IsDisposed() const = 0;
  virtual LogTask Log(const std::string& level, const std::map<std::string, std::string>& entry) = 0;
  virtual LogBatchTask Log(const std::vector<LogEntry>& entries, const BatchModifiers& batchModifiers) = 0;
  virtual LogTask LogPerformance(const PerformanceMetricPtr& metric) = 0;
  virtual LogBatchTask LogPerformance(const std::vector<PerformanceMetricPtr>& metrics) = 0;
};

class LogServiceBase : public ILogService {
 public:
  using BeginLogEventArgs = LogEventArgs<Qavix::Core::Result<>>;
  using BeginLogBatchEventArgs = LogEventArgs<LogBatchResult>;
  Qavix::Core::Util::Notification<const BeginLogEventArgs&> BeginLog;
  Qavix::Core::Util::Notification<const BeginLogBatchEventArgs&> BeginLogBatch;

  void RaiseBeginLog(const LogTask& task, const std::string& method) {
    BeginLog.Raise(BeginLogEventArgs{task, method});
  }
  void RaiseBeginLogBatch(const LogBatchTask& task, const std::string& method) {
    BeginLogBatch.Raise(BeginLogBatchEventArgs{task, method});
  }
  bool IsDisposed() const override { return _disposed; }
  virtual void Dispose() { _disposed = true; }

 protected:
  bool _disposed = false;
};

}  // namespace Qavix::Qdk::Services::Log
