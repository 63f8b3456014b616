#pragma once

// A scene component that would carry log messages from other threads to the main thread. The SDK
// logger is silent, so each frame it swaps its queues and discards what arrived. Nothing in the game
// creates one.

#include <deque>
#include <exception>
#include <mutex>
#include <string>

#include "engine/runtime/Component.h"
#include "sdk/foundation/log/LogMessage.h"

namespace Qavix::Core::QLogger {

class QLoggerDispatcherScript : public Engine::Component {
 public:
  // True on the engine's main thread (set by the component when it wakes).
  static bool& IsEngineThread();

  void Awake() override { IsEngineThread() = true; }
  void Update() override;

  void AddLogMessage(const Logger* logger, LogLevel level, const std::string& name, const std::string& message,
                     const std::exception_ptr& e, const std::string& stackTrace, Util::DateTime timeOccurred);

  size_t PendingCount();

 private:
  std::mutex lockObj;
  std::deque<LogMessage> writeQueue;
  std::deque<LogMessage> readQueue;
};

}  // namespace Qavix::Core::QLogger
