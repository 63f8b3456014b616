#pragma once

#include "core/log/IFileSystemSyncer.h"
#include "core/log/LoggerConfig.h"
#include "engine/tasks/Task.h"
#include "sdk/foundation/tasks/TaskLock.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Owns the log files: naming, appending, rotation, pruning and reading them back (limits in
// LoggerConfig.h). Writes, rotation, pruning and reading run one at a time under one lock, in
// request order. The folder is created with mode 0700 and the files with 0600: the log holds the
// player's ids and is uploaded only when the player sends feedback.
//
// Failures stay inside: they are written to standard error (never to the engine's error channel,
// which feeds this log), a failed line is skipped and a failed read gives the empty text. A failing
// log (a full disk) says so once, and once more when a line is written again; the lines between are
// dropped. A file that could not be opened, or that this run made and that never took a line (it is
// removed then, so each start on a full disk does not leave one more), is opened again at a later line,
// at most once a second.
class LogFileIO {
 public:
  LogFileIO(LoggerConfig config, std::shared_ptr<IFileSystemSyncer> syncer);
  ~LogFileIO();
  LogFileIO(const LogFileIO&) = delete;
  LogFileIO& operator=(const LogFileIO&) = delete;

  // Appends one line (a line feed is added). False for an empty line or a failed write.
  Engine::Tasks::Task<bool> WriteToFile(std::string line);
  // Every log file, oldest first, as one text.
  Engine::Tasks::Task<std::string> ReadLogs();
  // Closes the current file; later lines fail.
  void Dispose();

  // Full path of the file lines go to now.
  std::string CurrentLogFile() const;

 private:
  bool WriteLine(const std::string& line);
  std::string ReadAll();
  void CheckForArchiving();
  void GenerateLogFile();
  void OpenLogFile();
  // Says `what` and `error` on standard error, unless a failure was said since the last line written.
  void Failed(const char* what, const std::string& error);
  void CloseWriter();
  void RemoveLogsExceedingSizeOrTimeLimit();
  void DeleteLogFile(const std::string& path);
  // Names (not paths) of the files in the folder that start with the prefix, sorted by name.
  std::vector<std::string> ListLogFiles(bool newestFirst) const;

  LoggerConfig _config;
  std::shared_ptr<ITimeProvider> _timeProvider;
  Qavix::Core::Tasks::TaskLock _taskLock;
  std::shared_ptr<IFileSystemSyncer> _fileSystemSyncer;
  std::string _logFile;
  int _fd = -1;
  std::int64_t _currentLength = 0;
  std::chrono::system_clock::time_point _currentLogFileDate;
  std::chrono::system_clock::time_point _lastOpenAttempt;
  bool _failing = false;
  bool _disposed = false;
};
