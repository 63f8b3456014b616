/*
 * Gives the whole process one logging system behind static calls. Info, Warn and Error go through
 * Write, which hands the text to the system, if there is one, and then to the crash callback. The
 * two are independent, so the callback gets texts even before Initialize.
 */
#include "core/log/Logger.h"

#include "core/log/ConsoleOutput.h"
#include "core/log/LoggingSystem.h"

#include <atomic>
#include <memory>
#include <mutex>

namespace {

// The system is never destroyed: pool threads may still log while the process exits.
std::atomic<LoggingSystem*> g_logger{nullptr};
std::atomic<bool> g_consoleLogs{false};
std::mutex g_setupMutex;

std::mutex g_crashMutex;
std::shared_ptr<const std::function<void(const std::string&)>> g_crashLog;

}  // namespace

void Logger::Initialize(LoggerConfig config) {
  std::lock_guard<std::mutex> guard(g_setupMutex);
  if (LoggingSystem* system = g_logger.load()) {
    system->Initialize(std::move(config));  // already running: nothing changes
    return;
  }
  // Debug looks at this flag alone, so console output follows the first configuration; a later
  // Initialize returns before reaching it.
  g_consoleLogs = config.EnableConsoleLogs;
  // Published only once it runs, so a pool thread logging meanwhile never sees it half made.
  auto* system = new LoggingSystem();
  system->Initialize(std::move(config));
  g_logger.store(system);
}

void Logger::Write(const std::string& text, LogLevel level) {
  if (LoggingSystem* system = g_logger.load()) { system->Log(text, level); }
  std::shared_ptr<const std::function<void(const std::string&)>> crashLog;
  {
    std::lock_guard<std::mutex> guard(g_crashMutex);
    // The pointer is copied under the mutex and called after its release, so a callback may itself
    // log or replace the callback without deadlock. One replaced meanwhile stays alive until its
    // call ends.
    crashLog = g_crashLog;
  }
  if (crashLog) { (*crashLog)(text); }
}

void Logger::Info(const std::string& text) {
  Write(text, LogLevel::Info);
}

void Logger::Warn(const std::string& text) {
  Write(text, LogLevel::Warn);
}

void Logger::Error(const std::string& text) {
  Write(text, LogLevel::Error);
}

void Logger::Debug(const std::string& text) {
  if (g_consoleLogs) { WriteConsole(text); }
}

std::optional<std::string> Logger::ReadLogs() {
  LoggingSystem* system = g_logger.load();
  if (!system) { return std::nullopt; }
  return system->ReadLogs();
}

void Logger::Flush() {
  if (LoggingSystem* system = g_logger.load()) { system->Flush(); }
}

void Logger::Terminate() {
  // The system stays published, so later lines are still accepted and Flush still works.
  if (LoggingSystem* system = g_logger.load()) { system->Terminate(); }
}

void Logger::SetCrashReportingLog(std::function<void(const std::string&)> log) {
  std::lock_guard<std::mutex> guard(g_crashMutex);
  // An empty function is stored as null, which is what Write tests before calling.
  g_crashLog = log ? std::make_shared<const std::function<void(const std::string&)>>(std::move(log)) : nullptr;
}
