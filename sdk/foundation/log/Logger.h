#pragma once

// The SDK's named loggers (package "Qavix.Core.QLogger", version "1.1.30"). In this program the SDK
// logger is silent: every log operation returns at once without formatting or writing anything, and no
// SDK message ever reaches an appender. The game's file log is the only log. What stays live are the
// loggers and their names (for a type, its full name with "." between namespaces), the per-level
// appender sets that a configuration could fill, and IsEnabled, which answers from those sets.

#include <cstdint>
#include <string>
#include <string_view>
#include <typeinfo>

#include "sdk/foundation/log/LogLevel.h"
#include "sdk/foundation/log/QLoggerDispatcher.h"

namespace Qavix::Core::QLogger {

class Logger {
 public:
  static constexpr const char* PackageName = "Qavix.Core.QLogger";
  static constexpr const char* PackageVersion = "1.1.30";
  static constexpr uint32_t UndefinedAppenders = 4294967295u;

  explicit Logger(std::string logName) : _name(std::move(logName)) {}
  explicit Logger(const std::type_info& type) : _name(FullNameOf(type)) {}

  const std::string& Name() const { return _name; }

  // The logger name of a type: its namespace-qualified name with "." as the separator.
  static std::string FullNameOf(const std::type_info& type);

  template <typename... A>
  void Trace(const A&...) const {}
  template <typename... A>
  void Debug(const A&...) const {}
  template <typename... A>
  void Info(const A&...) const {}
  template <typename... A>
  void Warn(const A&...) const {}
  template <typename... A>
  void Error(const A&...) const {}
  template <typename... A>
  void TraceParams(const A&...) const {}
  template <typename... A>
  void DebugParams(const A&...) const {}
  template <typename... A>
  void InfoParams(const A&...) const {}
  template <typename... A>
  void WarnParams(const A&...) const {}
  template <typename... A>
  void ErrorParams(const A&...) const {}
  template <typename... A>
  void Log(LogLevel, const A&...) const {}

  static void ProcessLoggedMessages() {}
  static QLoggerDispatcher& QLoggerDispatcherInstance();

  // True when the level's appender set is not empty; false for values outside the levels.
  bool IsEnabled(LogLevel logLevel) const;
  bool ShouldGenerateStackTrace(LogLevel level) const;

  uint32_t traceAppenders = 0;
  uint32_t debugAppenders = 0;
  uint32_t infoAppenders = 0;
  uint32_t warnAppenders = 0;
  uint32_t errorAppenders = 0;
  bool traceAppendersUseStackTrace = false;
  bool debugAppendersUseStackTrace = false;
  bool infoAppendersUseStackTrace = false;
  bool warnAppendersUseStackTrace = false;
  bool errorAppendersUseStackTrace = false;

 private:
  std::string _name;
};

}  // namespace Qavix::Core::QLogger
