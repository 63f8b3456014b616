#pragma once

// Hands out one shared logger per name; safe from any thread (loggers are fetched where a class is
// first used). Loggers live for the process.

#include <memory>
#include <mutex>
#include <string>
#include <typeinfo>
#include <unordered_map>

#include "sdk/foundation/log/Logger.h"

namespace Qavix::Core::QLogger {

class LoggerFactory {
 public:
  static LoggerFactory& Instance();

  Logger& ForType(const std::type_info& type) { return ForName(Logger::FullNameOf(type)); }
  template <typename T>
  Logger& ForType() {
    return ForType(typeid(T));
  }
  Logger& ForName(const std::string& name);

 private:
  LoggerFactory() { _loggers.reserve(32); }

  std::mutex _mutex;
  std::unordered_map<std::string, std::unique_ptr<Logger>> _loggers;
};

// The shared logger of type T and its silent class-wide log operations.
template <typename T>
class Log {
 public:
  static Logger& Instance() {
    static Logger& log = LoggerFactory::Instance().ForType<T>();
    return log;
  }
  template <typename... A>
  static void Trace(const A&...) {}
  template <typename... A>
  static void Debug(const A&...) {}
  template <typename... A>
  static void Info(const A&...) {}
  template <typename... A>
  static void Warn(const A&...) {}
  template <typename... A>
  static void Error(const A&...) {}
  template <typename... A>
  static void TraceParams(const A&...) {}
  template <typename... A>
  static void DebugParams(const A&...) {}
  template <typename... A>
  static void InfoParams(const A&...) {}
  template <typename... A>
  static void WarnParams(const A&...) {}
  template <typename... A>
  static void ErrorParams(const A&...) {}
  static void LogOnce(LogLevel, const std::string&) {}
};

}  // namespace Qavix::Core::QLogger
