#pragma once

// The plain client of the remote log service under "log/v1". Before a player session exists
// entries and metrics are held (at most 256 of each, refused beyond that) and sent as lists once
// the service client's session is set; each list's outcome is raised through
// QueuedLogResultsReceived. Held entries are also kept in the queue store, when there is one, until
// the list that carried them was answered with a success, so an entry logged before login survives
// a kill (the store's entries are read back and queued again by the batched service at the next
// start).

#include <memory>
#include <string>
#include <vector>

#include "sdk/services/common/ServiceClientBase.h"
#include "sdk/services/common/ServicesSettings.h"
#include "sdk/services/log/ILogService.h"
#include "sdk/services/track/IBatchedJobStorage.h"

namespace Qavix::Qdk::Services::Log {

class LogService : public LogServiceBase {
 public:
  static constexpr std::size_t maxQueuedLogEntries = 256;
  static constexpr std::size_t maxQueuedPerformanceMetrics = 256;

  LogService(std::shared_ptr<Common::IServiceClient> serviceClient, std::shared_ptr<Common::ServicesSettings> settings,
             std::shared_ptr<Qavix::Qdk::Services::Track::IBatchedJobStorage<LogEntry>> fileQueueStorage = nullptr);
  ~LogService() override;

  bool QueuesDisabled = false;
  Qavix::Core::Util::Notification<const LogBatchResult&> QueuedLogResultsReceived;

  LogTask Log(const std::string& level, const std::map<std::string, std::string>& entry) override;
  LogBatchTask Log(const std::vector<LogEntry>& entries, const BatchModifiers& batchModifiers) override;
  LogTask LogPerformance(const PerformanceMetricPtr& metric) override;
  LogBatchTask LogPerformance(const std::vector<PerformanceMetricPtr>& metrics) override;
  void Dispose() override;

  std::size_t QueuedEntries() const { return _queuedLogEntries.size(); }
  std::size_t QueuedMetrics() const { return _queuedPerformanceMetrics.size(); }

  // The "error_data" object of a reply as one message.
  static std::string FormatErrorData(const Qavix::Core::Json::JsonObject& errorData);
  // One result per element of a list reply's "data" array.
  static LogBatchResult ParseBatchReply(const Common::JsonResult& reply);
  static Qavix::Core::Result<> ParseSingleReply(const Common::JsonResult& reply);

 private:
  bool ShouldQueue() const;
  void OnSessionSet();
  std::string AppPath() const;

  std::shared_ptr<Common::IServiceClient> _serviceClient;
  std::shared_ptr<Common::ServicesSettings> _settings;
  std::uint64_t _sessionToken = 0;
  std::shared_ptr<Qavix::Qdk::Services::Track::IBatchedJobStorage<LogEntry>> _fileQueueStorage;
  std::vector<LogEntry> _queuedLogEntries;
  std::vector<PerformanceMetricPtr> _queuedPerformanceMetrics;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Qavix::Qdk::Services::Log
