/*
 * An interface that lets code log, listen to formatted lines and read the log back without knowing
 * the logger behind it.
 */
#pragma once

#include "core/log/LogLevel.h"
#include "core/log/LoggerConfig.h"

#include <cstdint>
#include <functional>
#include <string>

class ILoggingSystem {
 public:
  using LogListener = std::function<void(const std::string& formattedLine)>;

  virtual ~ILoggingSystem() = default;

  // Returns an id for RemoveLogListener.
  virtual std::uint64_t AddLogListener(LogListener listener) = 0;
  virtual void RemoveLogListener(std::uint64_t id) = 0;
  // The config is taken by value, as is the message in Log, so an implementation can move from its
  // own copy.
  virtual void Initialize(LoggerConfig config) = 0;
  virtual void EnableNativeLogs() = 0;
  virtual void Log(std::string message, LogLevel type) = 0;
  virtual std::string ReadLogs() = 0;
  virtual void Terminate() = 0;
  // Writes every buffered line before returning.
  virtual void Flush() = 0;
};
