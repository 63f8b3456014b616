#pragma once

// Builds the remote log service: the plain client over the common package's service client and
// the batching facade on the heartbeat. Nothing in the game builds one; hosts that want remote logs
// do. With a main-thread dispatcher and a storage folder, unsent entries are kept in
// "<folder>logCalls/logCalls/LogCalls<batch>.txt", one entry a line, and queued again at the next
// start; without them entries live in memory only.

#include <memory>
#include <string>

#include "sdk/foundation/threading/BatcherSettings.h"
#include "sdk/foundation/threading/IHeartBeat.h"
#include "sdk/foundation/threading/IThreadDispatcher.h"
#include "sdk/foundation/util/PreferencesBase.h"
#include "sdk/services/common/IServicesCommonPackage.h"
#include "sdk/services/log/BatchedLogService.h"
#include "sdk/services/log/LogService.h"

namespace Qavix::Qdk::Services::Log {

class LogPackage {
 public:
  LogPackage(std::shared_ptr<Common::IServicesCommonPackage> servicesCommon,
             std::shared_ptr<Qavix::Core::Threading::IHeartBeat> heartBeat,
             std::shared_ptr<Qavix::Core::Util::PreferencesBase> prefs,
             std::shared_ptr<Qavix::Core::Threading::BatcherSettings> logBatcherSettings = nullptr,
             std::shared_ptr<Qavix::Core::Threading::BatcherSettings> performanceBatcherSettings = nullptr,
             Engine::Tasks::IMonotonicClock* clock = nullptr,
             std::shared_ptr<Qavix::Core::Threading::IThreadDispatcher> threadDispatcher = nullptr,
             const std::string& storagePath = std::string());
  ~LogPackage();

  void Dispose();
  std::shared_ptr<BatchedLogService> Service() const;
  std::shared_ptr<LogService> Client() const { return _disposed ? nullptr : _client; }
  const std::shared_ptr<Qavix::Core::Threading::BatcherSettings>& LogBatcherSettings() const { return _logSettings; }
  const std::shared_ptr<Qavix::Core::Threading::BatcherSettings>& PerformanceBatcherSettings() const {
    return _performanceSettings;
  }

 private:
  std::shared_ptr<LogService> _client;
  std::shared_ptr<BatchedLogService> _service;
  std::shared_ptr<Qavix::Core::Threading::BatcherSettings> _logSettings;
  std::shared_ptr<Qavix::Core::Threading::BatcherSettings> _performanceSettings;
  bool _disposed = false;
};

}  // namespace Qavix::Qdk::Services::Log
