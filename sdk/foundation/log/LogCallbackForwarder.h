#pragma once

// Meant to be registered by a host as the engine's log-message callback; it forwards nothing in this
// program and only recognises messages the logger itself produced.

#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/Debug.h"
#include "sdk/foundation/log/Logger.h"

namespace Qavix::Core::EngineUtil {

class LogCallbackForwarder {
 public:
  LogCallbackForwarder() : LogCallbackForwarder(std::string("Qavix.Core.EngineUtil.LogCallbackForwarder"), true) {}
  LogCallbackForwarder(std::shared_ptr<QLogger::Logger> logger, bool preventRecursion)
      : logger(std::move(logger)), preventRecursion(preventRecursion) {}
  LogCallbackForwarder(const std::string& logName, bool preventRecursion)
      : logger(std::make_shared<QLogger::Logger>(logName)), preventRecursion(preventRecursion) {}

  void Handler(std::string_view condition, std::string_view stackTrace, Engine::LogType type) {
    (void)condition;
    (void)type;
    if (!preventRecursion) return;
    (void)ContainsRecursion(stackTrace);
  }

  static bool ContainsRecursion(std::string_view stackTrace) {
    return stackTrace.find("ConsoleAppender") != std::string_view::npos ||
           stackTrace.find("QLogger") != std::string_view::npos ||
           stackTrace.find("LogCallbackForwarder") != std::string_view::npos;
  }

  std::shared_ptr<QLogger::Logger> logger;
  bool preventRecursion;
};

}  // namespace Qavix::Core::EngineUtil
