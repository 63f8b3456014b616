#pragma once

#include "core/log/ILoggingSystem.h"
#include "core/log/LoggerConfig.h"

#include <functional>
#include <optional>
#include <string>

// The game's log facade, callable from any thread. Lines logged before Initialize are dropped.
class Logger {
 public:
  static void Initialize(LoggerConfig config);

  static void Info(const std::string& text);
  static void Warn(const std::string& text);
  static void Error(const std::string& text);
  // Console only, and only when console logs are on; never to the file or the crash reporter.
  static void Debug(const std::string& text);

  // Every log file as one text, after writing what is buffered; nothing before Initialize.
  static std::optional<std::string> ReadLogs();
  // Writes what is buffered before returning; the host calls it on pause and on quit.
  static void Flush();
  static void Terminate();

  // While set, every Info, Warn and Error text is also passed here: the start-up sets it to
  // the crash reporter's log call once crash reporting runs.
  static void SetCrashReportingLog(std::function<void(const std::string&)> log);

 private:
  static void Write(const std::string& text, LogLevel level);
};
