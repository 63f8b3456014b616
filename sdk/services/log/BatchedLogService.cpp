/*
 * Accepts log entries and metrics into two batchers and reports success before anything is sent.
 * The batchers later call back into SendLogBatch and SendPerformanceBatch, which hand each list to
 * the wrapped service and turn its outcome into a retry decision. An optional log store runs
 * alongside: entries go in on acceptance, and again when their list or they themselves are
 * refused. Entries loaded from either store re-enter through Requeue. The constructor builds the
 * batchers before it starts the stores, and _disposed guards the batcher pointers, which stay null
 * when construction fails.
 */
#include "sdk/services/log/BatchedLogService.h"

#include "sdk/foundation/json/Json.h"
#include "sdk/foundation/json/JsonObject.h"
#include "sdk/foundation/results/Preconditions.h"

namespace Qavix::Qdk::Services::Log {

using Qavix::Core::Preconditions;
using Qavix::Core::Result;
using Qavix::Core::Threading::BatcherSettings;
using Qavix::Core::Threading::BatchRetryType;
namespace Json = Qavix::Core::Json;
namespace Track = Qavix::Qdk::Services::Track;

namespace {
// Settings given by the caller are shared as they are; each null gets a default object of its own,
// so the two batchers do not share one.
std::shared_ptr<BatcherSettings> OrDefault(std::shared_ptr<BatcherSettings> settings) {
  return settings ? std::move(settings) : std::make_shared<BatcherSettings>(BatcherSettings(64000, 16, 2000, 5.0f, 3));
}
}  // namespace

BatchedLogService::BatchedLogService(std::shared_ptr<ILogService> service,
                                     std::shared_ptr<Qavix::Core::Threading::IHeartBeat> heartBeat,
                                     std::shared_ptr<BatcherSettings> logSettings,
                                     std::shared_ptr<BatcherSettings> performanceSettings,
                                     std::shared_ptr<Qavix::Core::Util::PreferencesBase> prefs,
                                     Engine::Tasks::IMonotonicClock* clock,
                                     std::shared_ptr<Track::IBatchedJobStorage<LogEntry>> fileLogStorage,
                                     std::shared_ptr<Track::IBatchedJobStorage<LogEntry>> fileQueueStorage)
    : _service(std::move(service)),
      _prefs(std::move(prefs)),
      _fileLogStorage(std::move(fileLogStorage)),
      _fileQueueStorage(std::move(fileQueueStorage)) {
  // Both arguments are checked even when the first fails, because &= does not short-circuit. On
  // failure the batchers stay null, and _disposed makes the Log methods refuse before they would
  // dereference them.
  bool ok = Preconditions::NotNull(_service, "service");
  ok &= static_cast<bool>(Preconditions::NotNull(heartBeat, "heartBeat"));
  if (!ok) {
    _disposed = true;
    return;
  }
  _logBatcher = std::make_unique<Qavix::Core::Threading::Batcher<LogEntry>>(
      heartBeat, [this](const std::vector<LogEntry>& jobs, RetryDone done) { SendLogBatch(jobs, std::move(done)); },
      OrDefault(std::move(logSettings)), clock);
  _performanceBatcher = std::make_unique<Qavix::Core::Threading::Batcher<PerformanceMetricPtr>>(
      heartBeat,
      [this](const std::vector<PerformanceMetricPtr>& jobs, RetryDone done) {
        SendPerformanceBatch(jobs, std::move(done));
      },
      OrDefault(std::move(performanceSettings)), clock);
  if (_prefs) {
    // Modifiers saved by an earlier run go back into the cache here, so they leave with the next
    // list. Values that are not text are skipped.
    const std::string stored = _prefs->GetString(BatchModifiersKey, "");
    if (!stored.empty()) {
      try {
        const Json::JsonValue value = Json::Deserialize(stored);
        if (const auto* object = value.Object()) {
          for (const auto& [key, v] : *object) {
            if (const auto* text = v.AsString()) _cachedBatchModifiers[key] = *text;
          }
        }
      } catch (const std::exception&) {
        // A damaged cache is dropped; modifiers are only hints for the next list.
      }
    }
  }
  std::weak_ptr<bool> alive = _alive;
  // The weak pointer expires with this object, so a late load event does not reach a destroyed
  // one; _disposed covers the time between Dispose and destruction. lock() tests that the flag
  // still exists, not its value.
  auto requeue = [this, alive](const void*, const Track::JobEventArgs<LogEntry>& e) {
    if (!alive.lock() || !Preconditions::False(_disposed, "disposed")) return;
    Requeue(e.Job);
  };
  if (_fileLogStorage) {
    // The handler is added before Init so that entries loaded during Init are not missed. It ends
    // in _logBatcher->Add, so this must stay below the creation of the batchers.
    _loadedToken = _fileLogStorage->OnJobLoaded.Add(requeue);
    _fileLogStorage->Init();
  }
  if (_fileQueueStorage) {
    _queueLoadedToken = _fileQueueStorage->OnJobLoaded.Add(requeue);
    _fileQueueStorage->Init();
  }
  // Events of the wrapped service are raised again as this object's own. These handlers capture
  // this without the weak guard, so Dispose has to unsubscribe them.
  if (auto* inner = dynamic_cast<LogServiceBase*>(_service.get())) {
    _beginLogToken = inner->BeginLog.Subscribe([this](const BeginLogEventArgs& e) { BeginLog.Raise(e); });
    _beginLogBatchToken =
        inner->BeginLogBatch.Subscribe([this](const BeginLogBatchEventArgs& e) { BeginLogBatch.Raise(e); });
  }
}

BatchedLogService::~BatchedLogService() {
  Dispose();
}

void BatchedLogService::Dispose() {
  // Tests _alive and not _disposed, because a failed constructor has already set _disposed. The
  // cleanup then still runs once, with null batchers and possibly a null service, for which
  // dynamic_cast gives null.
  if (!*_alive) return;
  *_alive = false;
  _disposed = true;
  if (_logBatcher) _logBatcher->Dispose();
  if (_performanceBatcher) _performanceBatcher->Dispose();
  if (_fileLogStorage) _fileLogStorage->OnJobLoaded.Remove(_loadedToken);
  if (_fileQueueStorage) _fileQueueStorage->OnJobLoaded.Remove(_queueLoadedToken);
  if (auto* inner = dynamic_cast<LogServiceBase*>(_service.get())) {
    inner->BeginLog.Unsubscribe(_beginLogToken);
    inner->BeginLogBatch.Unsubscribe(_beginLogBatchToken);
  }
}

void BatchedLogService::Requeue(const LogEntry& entry) {
  _logBatcher->Add(entry);
  // The store deleted the file it read the entry from; until sent, the entry lives in the log store.
  if (_fileLogStorage && !_fileLogStorage->IsDisposed()) _fileLogStorage->Store(entry);
}

void BatchedLogService::SaveModifiers() {
  if (!_prefs) return;
  Json::JsonObject object;
  // An empty cache is written too, as an object without keys. That replaces the modifiers just
  // sent, so a restart does not send them again.
  for (const auto& [key, value] : _cachedBatchModifiers) object.Set(key, value);
  _prefs->SetString(BatchModifiersKey, Json::Serialize(Json::JsonValue(std::move(object))));
  _prefs->Save();
}

LogTask BatchedLogService::Log(const std::string& level, const std::map<std::string, std::string>& entry) {
  if (!Preconditions::False(_disposed, "disposed")) {
    return LogTask::FromResult(Result<>::Error({}, std::string("Precondition Failed! disposed")));
  }
  LogEntry logEntry(level, entry);
  // Must come before the Add, which moves from logEntry.
  if (_fileLogStorage) _fileLogStorage->Store(logEntry);
  _logBatcher->Add(std::move(logEntry));
  return LogTask::FromResult(Result<>::Success());
}

LogBatchTask BatchedLogService::Log(const std::vector<LogEntry>& entries, const BatchModifiers& batchModifiers) {
  if (!Preconditions::False(_disposed, "disposed")) {
    return LogBatchTask::FromResult(LogBatchResult::Failure("Precondition Failed! disposed"));
  }
  if (!batchModifiers.empty()) {
    // Later values win: a cache of a=1 merged with a=2, b=3 becomes a=2, b=3.
    for (const auto& [key, value] : batchModifiers) _cachedBatchModifiers[key] = value;
    SaveModifiers();
  }
  if (_fileLogStorage) {
    for (const auto& e : entries) _fileLogStorage->Store(e);
  }
  _logBatcher->Add(entries);
  return LogBatchTask::FromResult(LogBatchResult::Success({}));
}

LogTask BatchedLogService::LogPerformance(const PerformanceMetricPtr& metric) {
  bool ok = Preconditions::False(_disposed, "disposed");
  ok &= static_cast<bool>(Preconditions::NotNull(metric, "metric"));
  if (!ok) return LogTask::FromResult(Result<>::Error({}, std::string("Precondition Failed! LogPerformance")));
  _performanceBatcher->Add(metric);
  return LogTask::FromResult(Result<>::Success());
}

LogBatchTask BatchedLogService::LogPerformance(const std::vector<PerformanceMetricPtr>& metrics) {
  if (!Preconditions::False(_disposed, "disposed")) {
    return LogBatchTask::FromResult(LogBatchResult::Failure("Precondition Failed! disposed"));
  }
  // Null elements are not rejected here, unlike in the single overload; LogService leaves them out
  // when it builds the request.
  _performanceBatcher->Add(metrics);
  return LogBatchTask::FromResult(LogBatchResult::Success({}));
}

void BatchedLogService::SendLogBatch(const std::vector<LogEntry>& entries, RetryDone done) {
  const int batchId = _fileLogStorage ? _fileLogStorage->BeginBatch() : -1;
  auto task = _service->Log(entries, _cachedBatchModifiers);
  // Cleared before the outcome is known, so a retried list goes out with whatever modifiers have
  // been added since.
  _cachedBatchModifiers.clear();
  SaveModifiers();
  auto store = _fileLogStorage;
  // Holds its own copies of the store pointer and the entries and does not capture this, since the
  // reply can come after the batch callback has returned.
  task.ContinueWith([done = std::move(done), store, batchId, entries](const LogBatchTask& t) {
    if (store) store->EndBatch(batchId);
    if (!t.IsCompletedSuccessfully()) {
      done(BatchRetryType::None);
      return;
    }
    const LogBatchResult& result = t.Result();
    if (!result.IsSuccessful()) {
      done(BatchRetryType::CountedRetry);
      if (store) {
        for (const auto& e : entries) store->Store(e);
      }
      return;
    }
    done(BatchRetryType::None);
    if (!store) return;
    // Results match entries by position, and the loop stops at the shorter list. With 5 entries
    // and 3 results, entries 3 and 4 count as accepted; an empty result list, as LogService
    // returns when it queues, keeps nothing.
    for (std::size_t i = 0; i < entries.size() && i < result.EntryResults.size(); ++i) {
      if (!result.EntryResults[i].IsSuccessful()) store->Store(entries[i]);
    }
  });
}

void BatchedLogService::SendPerformanceBatch(const std::vector<PerformanceMetricPtr>& metrics, RetryDone done) {
  _service->LogPerformance(metrics).ContinueWith([done = std::move(done)](const LogBatchTask& t) {
    done(t.IsCompletedSuccessfully() && !t.Result().IsSuccessful() ? BatchRetryType::CountedRetry
                                                                   : BatchRetryType::None);
  });
}

void BatchedLogService::PauseBatchers() {
  // The null checks serve an object whose construction failed; _disposed is not consulted here.
  if (_logBatcher) _logBatcher->Pause();
  if (_performanceBatcher) _performanceBatcher->Pause();
}

void BatchedLogService::ResumeBatchers() {
  if (_logBatcher) _logBatcher->Resume();
  if (_performanceBatcher) _performanceBatcher->Resume();
}

void BatchedLogService::Flush() {
  if (_disposed) return;
  _logBatcher->SendBatchImmediately();
  _performanceBatcher->SendBatchImmediately();
}

}  // namespace Qavix::Qdk::Services::Log
