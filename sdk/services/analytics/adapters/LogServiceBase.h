#pragma once

// The facade through which the metrics pipeline sends performance records to the remote log
// service instead of track counters. Batches group the records of one report.

#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "sdk/services/analytics/adapters/LogBuilderBase.h"

namespace Qavix::Metrics::Analytics::Adapters {

// What a begin-log notice says: the name of the log operation that started a request.
struct LogBeginEventArgs {
  std::string MethodName;
  bool IsBatch = false;
};

class LogServiceBase {
 public:
  using Handler = std::function<void(const LogBeginEventArgs&)>;
  using Token = std::size_t;

  virtual ~LogServiceBase() = default;

  Token SubscribeBeginLog(Handler h) { return Add(_beginLog, std::move(h)); }
  void UnsubscribeBeginLog(Token t) { Remove(_beginLog, t); }
  Token SubscribeBeginLogBatch(Handler h) { return Add(_beginLogBatch, std::move(h)); }
  void UnsubscribeBeginLogBatch(Token t) { Remove(_beginLogBatch, t); }
  void RaiseBeginLog(const LogBeginEventArgs& e) { Raise(_beginLog, e); }
  void RaiseBeginLogBatch(const LogBeginEventArgs& e) { Raise(_beginLogBatch, e); }

  virtual void ClearTelemetryEvents() {}
  virtual void LogPerformance(const LogPerformanceBuilder& builder) = 0;
  virtual void LogLoadTime(const LogLoadTimeBuilder& builder) = 0;
  virtual void LogCrash(const LogCrashBuilder& builder) = 0;
  virtual void StartBatch() = 0;
  virtual void EndBatch() = 0;

 private:
  using List = std::vector<std::pair<Token, Handler>>;
  Token Add(List& list, Handler h) {
    std::lock_guard lock(_mutex);
    list.emplace_back(++_next, std::move(h));
    return _next;
  }
  void Remove(List& list, Token t) {
    std::lock_guard lock(_mutex);
    std::erase_if(list, [t](const auto& e) { return e.first == t; });
  }
  void Raise(List& list, const LogBeginEventArgs& e) {
    List copy;
    {
      std::lock_guard lock(_mutex);
      copy = list;
    }
    for (auto& [t, h] : copy) h(e);
  }

  std::mutex _mutex;
  Token _next = 0;
  List _beginLog;
  List _beginLogBatch;
};

}  // namespace Qavix::Metrics::Analytics::Adapters
