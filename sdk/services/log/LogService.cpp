/*
 * Turns log entries and metrics into JSON posts under one application path and turns the replies
 * into results. While the client has no user authorization, calls are held in bounded queues
 * instead and answered with success; OnSessionSet later sends each queue as one list. Public calls
 * check _disposed before anything else, because a failed constructor sets it and the client
 * pointer may then be null. The request continuations use static parsers, so a reply does not need
 * this object to exist.
 */
#include "sdk/services/log/LogService.h"

#include "sdk/foundation/json/Json.h"
#include "sdk/foundation/platform/DeviceInfo.h"
#include "sdk/foundation/results/Preconditions.h"
#include "sdk/services/common/ServiceSession.h"

namespace Qavix::Qdk::Services::Log {

using Qavix::Core::Preconditions;
using Qavix::Core::Result;
namespace Json = Qavix::Core::Json;

namespace {

// A key that is absent and a value that is not text both give the fallback.
std::string TextOr(const Json::JsonObject& o, const char* key, const char* fallback) {
  if (const auto* v = o.Find(key)) {
    if (const auto* s = v->AsString()) return *s;
  }
  return fallback;
}

// A floating-point value is cut toward zero, so 3.9 reads as 3; a number written as text gives the
// fallback.
std::int64_t IntOr(const Json::JsonObject& o, const char* key, std::int64_t fallback) {
  if (const auto* v = o.Find(key)) {
    if (const auto* l = v->AsLong()) return *l;
    if (const auto* d = v->AsDouble()) return static_cast<std::int64_t>(*d);
  }
  return fallback;
}

// A list element has to carry its metric name, while a single post has it in the path, hence the
// switch.
Json::JsonObject MetricObject(const IPerformanceMetric& metric, bool withName) {
  Json::JsonObject object = metric.ToJson();
  if (withName) object.Set("metric", metric.Metric());
  return object;
}

}  // namespace

LogService::LogService(std::shared_ptr<Common::IServiceClient> serviceClient,
                       std::shared_ptr<Common::ServicesSettings> settings,
                       std::shared_ptr<Qavix::Qdk::Services::Track::IBatchedJobStorage<LogEntry>> fileQueueStorage)
    : _serviceClient(std::move(serviceClient)),
      _settings(std::move(settings)),
      _fileQueueStorage(std::move(fileQueueStorage)) {
  bool ok = Preconditions::NotNull(_serviceClient, "serviceClient");
  ok &= static_cast<bool>(Preconditions::NotNull(_settings, "settings"));
  if (!ok) {
    _disposed = true;
    return;
  }
  std::weak_ptr<bool> alive = _alive;
  // The subscription sits in the service client, which is shared and may outlive this object; the
  // weak pointer stops a late call from using a destroyed this.
  _sessionToken = _serviceClient->SessionIsSet().Subscribe([this, alive] {
    if (alive.lock()) OnSessionSet();
  });
}

LogService::~LogService() {
  Dispose();
}

void LogService::Dispose() {
  // Returns early when the constructor failed for want of a client. Otherwise a repeated call runs
  // through harmlessly, because the token is 0 after the first one and also when the constructor
  // never subscribed.
  if (_disposed && !_serviceClient) return;
  _disposed = true;
  *_alive = false;
  if (_serviceClient && _sessionToken != 0) _serviceClient->SessionIsSet().Unsubscribe(_sessionToken);
  _sessionToken = 0;
}

std::string LogService::AppPath() const {
  return "log/v1/app/" + _settings->QavixAppId().value_or(std::string());
}

bool LogService::ShouldQueue() const {
  // Reads the client pointer, so callers must have passed the _disposed check. With QueuesDisabled
  // set, requests go out even without user authorization.
  return !QueuesDisabled && !_serviceClient->HasUserAuth();
}

std::string LogService::FormatErrorData(const Json::JsonObject& e) {
  // Category auth, code 7, details d and message m give "Error: [ Category = auth, Code = 7,
  // Details = d, Message = m ]".
  return "Error: [ Category = " + TextOr(e, "category", "<none>") + ", Code = " + std::to_string(IntOr(e, "code", 0)) +
         ", Details = " + TextOr(e, "details", "<none>") + ", Message = " + TextOr(e, "message", "<none>") + " ]";
}

Result<> LogService::ParseSingleReply(const Common::JsonResult& reply) {
  // The body of a successful reply is not read. On failure the message comes from an "error_data"
  // object in the response text, if there is one, and the reply's own error info is attached
  // either way.
  if (reply.IsSuccessful()) return Result<>::Success();
  std::string message = "Internal error.";
  if (const auto& response = reply.Response(); response && response->HasText()) {
    try {
      const Json::JsonValue body = Json::Deserialize(response->Text());
      if (const auto* object = body.Object()) {
        if (const auto* data = object->Find("error_data"); data && data->Object()) {
          message = FormatErrorData(*data->Object());
        }
      }
    } catch (const std::exception&) {
      // Not JSON: the generic message stands.
    }
  }
  return Result<>::Error({}, message, reply.ErrorInfo());
}

LogBatchResult LogService::ParseBatchReply(const Common::JsonResult& reply) {
  // The list as a whole fails when the request failed or the body has no "data" array. Refusals of
  // single elements are reported inside a successful list result, which BatchedLogService does not
  // retry.
  if (!reply.IsSuccessful()) return LogBatchResult::Failure("Internal error occurred.", reply.ErrorInfo());
  const auto& body = reply.ResponseValue();
  if (!body) return LogBatchResult::Failure("Internal error.");
  const auto* data = body->Find("data");
  if (data == nullptr || data->Array() == nullptr) return LogBatchResult::Failure("Internal error.");
  std::vector<Result<>> results;
  for (const auto& element : *data->Array()) {
    const auto* object = element.Object();
    if (object == nullptr || object->Find("status_code") == nullptr) {
      // A malformed element still adds a result. Skipping it would shift the later ones, and
      // BatchedLogService matches results to entries by index.
      results.push_back(Result<>::Error({}, std::string("Internal error.")));
      continue;
    }
    // The fallback of -1 makes a status that is not a number count as a failure; 0 is the one
    // value taken as success.
    if (IntOr(*object, "status_code", -1) == 0) {
      results.push_back(Result<>::Success());
      continue;
    }
    std::string message;
    // The error can be an object or plain text. With neither, or with an empty object, the result
    // fails with an empty message.
    if (const auto* errorData = object->Find("error_data")) {
      if (const auto* errorObject = errorData->Object(); errorObject && !errorObject->empty()) {
        message = FormatErrorData(*errorObject);
      } else if (const auto* text = errorData->AsString()) {
        message = *text;
      }
    }
    results.push_back(Result<>::Error({}, message));
  }
  return LogBatchResult::Success(std::move(results));
}

LogTask LogService::Log(const std::string& level, const std::map<std::string, std::string>& entry) {
  std::string failures;
  // All three checks are evaluated and their messages joined by line breaks, so a disposed service
  // called with an empty level reports both problems at once.
  for (const auto& check : {Preconditions::False(_disposed, "disposed"),
                            Preconditions::True(!level.empty(), "!string.IsNullOrEmpty(level)"),
                            Preconditions::True(!entry.empty(), "entry.Count > 0")}) {
    if (check) continue;
    if (!failures.empty()) failures += '\n';
    if (check.ErrorMessage) failures.append(*check.ErrorMessage);
  }
  if (!failures.empty()) return LogTask::FromResult(Result<>::Error({}, failures));
  if (ShouldQueue()) {
    // A full queue refuses the new entry and keeps the older ones.
    if (_queuedLogEntries.size() >= maxQueuedLogEntries) {
      return LogTask::FromResult(Result<>::Error({}, std::string("Too many log entries are queued")));
    }
    _queuedLogEntries.emplace_back(level, entry);
    if (_fileQueueStorage && !_fileQueueStorage->IsDisposed()) _fileQueueStorage->Store(_queuedLogEntries.back());
    return LogTask::FromResult(Result<>::Success());
  }
  auto body = std::make_shared<Json::JsonObject>();
  for (const auto& [key, value] : entry) body->Set(key, value);
  // The level travels in the path and the fields are the whole body: application 42 and level info
  // post to "log/v1/app/42/level/info".
  auto task = _serviceClient->RequestJson(AppPath() + "/level/" + level, Common::WebMethod::Post, body);
  auto result = task.ContinueWith([](const Common::JsonTask& t) {
    if (!t.IsCompletedSuccessfully()) return Result<>::Error({}, std::string("Internal error."));
    return ParseSingleReply(t.Result());
  });
  // Listeners get the same task as the caller, the one with the parsed result, and get it once the
  // request has been started. Queued calls raise no event.
  RaiseBeginLog(result, "LogService.Log(level, entry)");
  return result;
}

LogBatchTask LogService::Log(const std::vector<LogEntry>& entries, const BatchModifiers& batchModifiers) {
  if (!Preconditions::False(_disposed, "disposed")) {
    return LogBatchTask::FromResult(LogBatchResult::Failure("Precondition Failed! disposed"));
  }
  if (ShouldQueue()) {
    // A list is queued whole or not at all: with one place left, a list of two is refused and
    // nothing of it is kept. BatchedLogService sees that refusal as a failed list and asks for a
    // counted retry.
    if (_queuedLogEntries.size() + entries.size() > maxQueuedLogEntries) {
      return LogBatchTask::FromResult(LogBatchResult::Failure("Too many log entries are queued"));
    }
    _queuedLogEntries.insert(_queuedLogEntries.end(), entries.begin(), entries.end());
    if (_fileQueueStorage && !_fileQueueStorage->IsDisposed()) {
      for (const auto& e : entries) _fileQueueStorage->Store(e);
    }
    // There are no results per entry yet, so the list is empty; the real outcome is raised through
    // QueuedLogResultsReceived after OnSessionSet has sent the queue.
    return LogBatchTask::FromResult(LogBatchResult::Success({}));
  }
  auto body = std::make_shared<Json::JsonObject>();
  Json::JsonArray data;
  for (const auto& e : entries) {
    Json::JsonObject object;
    for (const auto& [key, value] : e.Entry()) object.Set(key, value);
    // One request can mix levels, so each element carries its own here instead of in the path.
    object.Set("level", e.Level());
    data.emplace_back(std::move(object));
  }
  body->Set("data", Json::JsonValue(std::move(data)));
  // The "modifiers" key is left out altogether when there are none.
  if (!batchModifiers.empty()) {
    Json::JsonObject modifiers;
    for (const auto& [key, value] : batchModifiers) modifiers.Set(key, value);
    body->Set("modifiers", Json::JsonValue(std::move(modifiers)));
  }
  auto task = _serviceClient->RequestJson(AppPath() + "/levels", Common::WebMethod::Post, body);
  auto result = task.ContinueWith([](const Common::JsonTask& t) {
    // A faulted or canceled request becomes an ordinary failed result, so the returned task itself
    // completes normally and BatchedLogService treats the case as a failed list.
    if (!t.IsCompletedSuccessfully()) return LogBatchResult::Failure("Internal error occurred.");
    return ParseBatchReply(t.Result());
  });
  RaiseBeginLogBatch(result, "LogService.Log(entries)");
  return result;
}

LogTask LogService::LogPerformance(const PerformanceMetricPtr& metric) {
  bool ok = Preconditions::False(_disposed, "disposed");
  ok &= static_cast<bool>(Preconditions::NotNull(metric, "metric"));
  if (!ok) return LogTask::FromResult(Result<>::Error({}, std::string("Precondition Failed! LogPerformance")));
  if (ShouldQueue()) {
    if (_queuedPerformanceMetrics.size() >= maxQueuedPerformanceMetrics) {
      return LogTask::FromResult(Result<>::Error({}, std::string("Too many performance metrics are queued")));
    }
    // Queued metrics are held in memory and, unlike entries, are not written to the file store.
    _queuedPerformanceMetrics.push_back(metric);
    return LogTask::FromResult(Result<>::Success());
  }
  const auto session = _serviceClient->Session();
  // With QueuesDisabled set a request can be made before a session exists; "0" then fills the path
  // segment. Application 42, network 1, client 3 and metric load give
  // "log/v1/app/42/perf/sn/1/client/3/metric/load".
  const std::string snid = session ? std::to_string(static_cast<std::int32_t>(session->Snid())) : std::string("0");
  const std::string clientId = std::to_string(static_cast<std::int32_t>(Qavix::Core::Platform::DeviceInfo::ClientId()));
  auto body = std::make_shared<Json::JsonObject>(MetricObject(*metric, false));
  auto task = _serviceClient->RequestJson(
      AppPath() + "/perf/sn/" + snid + "/client/" + clientId + "/metric/" + metric->Metric(), Common::WebMethod::Post,
      body);
  auto result = task.ContinueWith([](const Common::JsonTask& t) {
    if (!t.IsCompletedSuccessfully()) return Result<>::Error({}, std::string("Internal error."));
    return ParseSingleReply(t.Result());
  });
  RaiseBeginLog(result, "LogService.LogPerformance(metric)");
  return result;
}

LogBatchTask LogService::LogPerformance(const std::vector<PerformanceMetricPtr>& metrics) {
  if (!Preconditions::False(_disposed, "disposed")) {
    return LogBatchTask::FromResult(LogBatchResult::Failure("Precondition Failed! disposed"));
  }
  if (ShouldQueue()) {
    if (_queuedPerformanceMetrics.size() + metrics.size() > maxQueuedPerformanceMetrics) {
      return LogBatchTask::FromResult(LogBatchResult::Failure("Too many performance metrics are queued"));
    }
    _queuedPerformanceMetrics.insert(_queuedPerformanceMetrics.end(), metrics.begin(), metrics.end());
    return LogBatchTask::FromResult(LogBatchResult::Success({}));
  }
  const auto session = _serviceClient->Session();
  const std::string snid = session ? std::to_string(static_cast<std::int32_t>(session->Snid())) : std::string("0");
  const std::string clientId = std::to_string(static_cast<std::int32_t>(Qavix::Core::Platform::DeviceInfo::ClientId()));
  auto body = std::make_shared<Json::JsonObject>();
  Json::JsonArray data;
  for (const auto& m : metrics) {
    // Null metrics are left out, so the array can be shorter than the list passed in.
    if (m) data.emplace_back(MetricObject(*m, true));
  }
  body->Set("data", Json::JsonValue(std::move(data)));
  auto task = _serviceClient->RequestJson(AppPath() + "/perf/sn/" + snid + "/client/" + clientId + "/metrics",
                                          Common::WebMethod::Post, body);
  auto result = task.ContinueWith([](const Common::JsonTask& t) {
    if (!t.IsCompletedSuccessfully()) return LogBatchResult::Failure("Internal error occurred.");
    return ParseBatchReply(t.Result());
  });
  RaiseBeginLogBatch(result, "LogService.LogPerformance(metrics)");
  return result;
}

void LogService::OnSessionSet() {
  // A session without user authorization leaves the queues untouched. Past this check ShouldQueue
  // is false, so the calls below send and do not queue again.
  if (_disposed || !_serviceClient->HasUserAuth()) return;
  auto entries = std::move(_queuedLogEntries);
  auto metrics = std::move(_queuedPerformanceMetrics);
  // A moved-from vector has an unspecified content, so clear() is what makes the queues empty for
  // later calls.
  _queuedLogEntries.clear();
  _queuedPerformanceMetrics.clear();
  std::weak_ptr<bool> alive = _alive;
  if (!entries.empty()) {
    auto store = _fileQueueStorage && !_fileQueueStorage->IsDisposed() ? _fileQueueStorage : nullptr;
    const int batchId = store ? store->BeginBatch() : -1;
    // The store and entries are held by the continuation, so the file bookkeeping is finished even
    // if this object is gone; this is used only after alive.lock() succeeds. A failed list goes
    // back to the store, not to the memory queue.
    Log(entries, {}).ContinueWith([this, alive, store, batchId, entries](const LogBatchTask& t) {
      if (store && !store->IsDisposed()) {
        // Kept again before the old file goes when the list did not arrive.
        if (!t.IsCompletedSuccessfully() || !t.Result().IsSuccessful()) {
          for (const auto& e : entries) store->Store(e);
        }
        store->EndBatch(batchId);
      }
      // Raised for failed lists as well, since Log delivers failures as results.
      if (alive.lock() && t.IsCompletedSuccessfully()) QueuedLogResultsReceived.Raise(t.Result());
    });
  }
  if (!metrics.empty()) {
    // Metrics have no store, so a failed list is reported through the same event and not kept.
    // Listeners get one event per list, with nothing in it to tell entries from metrics.
    LogPerformance(metrics).ContinueWith([this, alive](const LogBatchTask& t) {
      if (alive.lock() && t.IsCompletedSuccessfully()) QueuedLogResultsReceived.Raise(t.Result());
    });
  }
}

}  // namespace Qavix::Qdk::Services::Log
