/*
 * Collects log records from threads other than the engine's and discards them at the next Update.
 * Producers append to writeQueue under the lock, and Update swaps that queue with readQueue before
 * clearing it.
 */
#include "sdk/foundation/log/QLoggerDispatcherScript.h"

namespace Qavix::Core::QLogger {

bool& QLoggerDispatcherScript::IsEngineThread() {
  // Each thread has its own flag, false until that thread sets it through the returned reference.
  thread_local bool isEngineThread = false;
  return isEngineThread;
}

void QLoggerDispatcherScript::AddLogMessage(const Logger* logger, LogLevel level, const std::string& name,
                                            const std::string& message, const std::exception_ptr& e,
                                            const std::string& stackTrace, Util::DateTime timeOccurred) {
  if (IsEngineThread()) return;
  std::lock_guard lock(lockObj);
  LogMessage entry;
  entry.logger = logger;
  entry.Level = level;
  entry.Name = name;
  entry.Message = message;
  entry.Exception = e;
  entry.logStackTraceString = stackTrace;
  entry.TimeOccurred = timeOccurred;
  writeQueue.push_back(std::move(entry));
}

void QLoggerDispatcherScript::Update() {
  {
    std::lock_guard lock(lockObj);
    // A swap costs the same however many records wait, so producers are held up only briefly.
    if (!writeQueue.empty()) std::swap(writeQueue, readQueue);
  }
  readQueue.clear();
}

size_t QLoggerDispatcherScript::PendingCount() {
  std::lock_guard lock(lockObj);
  return writeQueue.size() + readQueue.size();
}

}  // namespace Qavix::Core::QLogger
