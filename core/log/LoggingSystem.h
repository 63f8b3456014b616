#pragma once

#include "core/log/IFileSystemSyncer.h"
#include "core/log/ILoggingSystem.h"
#include "core/log/LogFileIO.h"
#include "core/log/LogMessage.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Task.h"
#include "sdk/foundation/tasks/TaskLock.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// Collects log lines in memory and hands them to LogFileIO.
//
// Threads: Log may be called from any thread and only appends to the buffer under a short
// mutex; it never waits for the disk. Writing happens in flushes, one at a time in request
// order under the flush lock: AutoSaveInterval after the first line that waits, on the autosave timer's
// thread (no timer runs while no line waits, so an idle game wakes no thread for its log), on a pool
// thread as soon as MaxEntryCount lines wait (or for each line with an interval of zero), and on
// the caller's thread for Flush and ReadLogs, which the host calls on pause and quit so the last
// lines reach the file.
class LoggingSystem final : public ILoggingSystem {
 public:
  LoggingSystem();
  ~LoggingSystem() override;

  std::uint64_t AddLogListener(LogListener listener) override;
  void RemoveLogListener(std::uint64_t id) override;
  void Initialize(LoggerConfig config) override;
  void EnableNativeLogs() override;
  void Log(std::string message, LogLevel type) override;
  std::string ReadLogs() override;
  void Terminate() override;
  void Flush() override;

  bool IsRunning() const { return _state->isRunning.load(); }
  // The file lines go to now; empty before Initialize.
  std::string CurrentLogFile() const;

 private:
  // Shared with pending timers and pool work, which may outlive a terminated system.
  struct State {
    Qavix::Core::Tasks::TaskLock lock;
    std::shared_ptr<IFileSystemSyncer> fileSystemSyncer = std::make_shared<EmptyFileSystemSyncer>();
    LoggerConfig config;
    std::mutex bufferMutex;
    std::vector<LogMessage> currentMessages;
    std::vector<LogMessage> messagesBeingWritten;
    std::unique_ptr<LogFileIO> writer;
    std::atomic<bool> isRunning{false};
    std::atomic<bool> flushQueued{false};
    std::mutex listenerMutex;
    std::vector<std::pair<std::uint64_t, LogListener>> listeners;
    std::uint64_t nextListenerId = 1;
    Engine::Tasks::CancellationTokenSource autosaveCancel;
    // An autosave is due: armed by the line that finds none waiting, so an idle log keeps no timer.
    std::atomic<bool> autosaveArmed{false};
    // A flush of the autosave failed outright; the autosave stops, as with a broken file.
    std::atomic<bool> autosaveStopped{false};
  };

  static void Append(const std::shared_ptr<State>& state, std::string message, LogLevel type);
  static Engine::Tasks::Task<bool> ClearBuffer(const std::shared_ptr<State>& state);
  static void ScheduleAutosave(const std::shared_ptr<State>& state);
  static void QueueFlush(const std::shared_ptr<State>& state);

  std::shared_ptr<State> _state;
  bool _callbacksRegistered = false;
  int _engineErrorsSubscription = 0;
};
