/*
 * Wires the plain client and the batching facade together and owns both. The queue store is
 * shared: the client writes entries to it while there is no user authorization, and the facade
 * reads back what an earlier run left there. The log store belongs to the facade alone.
 */
#include "sdk/services/log/LogPackage.h"

#include "sdk/foundation/results/Preconditions.h"
#include "sdk/services/log/LogJobSerializer.h"
#include "sdk/services/track/FileJobStorage.h"

namespace Qavix::Qdk::Services::Log {

using Qavix::Core::Preconditions;
using Qavix::Core::Threading::BatcherSettings;
namespace Track = Qavix::Qdk::Services::Track;

LogPackage::LogPackage(std::shared_ptr<Common::IServicesCommonPackage> servicesCommon,
                       std::shared_ptr<Qavix::Core::Threading::IHeartBeat> heartBeat,
                       std::shared_ptr<Qavix::Core::Util::PreferencesBase> prefs,
                       std::shared_ptr<BatcherSettings> logBatcherSettings,
                       std::shared_ptr<BatcherSettings> performanceBatcherSettings,
                       Engine::Tasks::IMonotonicClock* clock,
                       std::shared_ptr<Qavix::Core::Threading::IThreadDispatcher> threadDispatcher,
                       const std::string& storagePath) {
  bool ok = Preconditions::NotNull(servicesCommon, "servicesCommon");
  ok &= static_cast<bool>(Preconditions::NotNull(heartBeat, "heartBeat"));
  // Leaves the client, service and settings null; Dispose and the getters cope with that.
  if (!ok) return;
  // Settled before the stores are made, because the store lambda reads its limits from
  // _logSettings.
  _logSettings = logBatcherSettings ? std::move(logBatcherSettings)
                                    : std::make_shared<BatcherSettings>(BatcherSettings(64000, 16, 2000, 5.0f, 3));
  _performanceSettings = performanceBatcherSettings
                             ? std::move(performanceBatcherSettings)
                             : std::make_shared<BatcherSettings>(BatcherSettings(64000, 16, 2000, 5.0f, 3));
  std::shared_ptr<Track::IBatchedJobStorage<LogEntry>> logStore;
  std::shared_ptr<Track::IBatchedJobStorage<LogEntry>> queueStore;
  if (threadDispatcher && !storagePath.empty()) {
    auto post = [threadDispatcher](std::function<void()> action) { threadDispatcher->Invoke(std::move(action)); };
    // The folder name is appended without a separator, so storagePath must end in one: "data/"
    // gives "data/logCalls", but "data" would give "datalogCalls".
    auto store = [&](const std::string& folder) {
      return std::make_shared<Track::FileJobStorage<LogEntry>>(
          post, "logCalls", storagePath + folder, "LogCalls", _logSettings->MaxConcurrentBatches(),
          _logSettings->MaxQueuedJobs(), std::make_shared<LogJobSerializer>());
    };
    logStore = store("logCalls");
    queueStore = store("queuedCalls");
  }
  _client = std::make_shared<LogService>(servicesCommon->Client(), servicesCommon->Settings(), queueStore);
  _service = std::make_shared<BatchedLogService>(_client, std::move(heartBeat), _logSettings, _performanceSettings,
                                                 std::move(prefs), clock, std::move(logStore), std::move(queueStore));
}

LogPackage::~LogPackage() {
  Dispose();
}

void LogPackage::Dispose() {
  if (_disposed) return;
  _disposed = true;
  // The facade goes first: it stops its batchers and unsubscribes from the client's events while
  // the client is still in service.
  if (_service) _service->Dispose();
  if (_client) _client->Dispose();
}

std::shared_ptr<BatchedLogService> LogPackage::Service() const {
  if (!Preconditions::False(_disposed, "disposed")) return nullptr;
  return _service;
}

}  // namespace Qavix::Qdk::Services::Log
