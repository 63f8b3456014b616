#pragma once

#include "core/log/ITimeProvider.h"
#include "engine/tasks/IMonotonicClock.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

// Settings of the file log, made by LoggerConfig::Builder.
//
// File layout and limits:
// - One file per launch and per rotation in Path, named LogPrefix + the UTC start time
//   ("yyyyMMdd-HH.mm.ss.fff") + ".log"; lines are "yyyyMMdd HH:mm:ss.fff | L | message" in local
//   time, UTF-8, a line feed after each.
// - A file rotates when it has reached MaxFileSize bytes or is a whole day old. With
//   RotationThreshold 0 nothing rotates and no file is pruned for its age.
// - When a file is started, files beyond the newest MaxArchiveFiles, files RotationThreshold or
//   more whole days old, and the older files once the newest add up to MaxTotalLogSize bytes
//   are deleted (the current file counts).
// - Lines are buffered in memory and written by a flush every AutoSaveInterval on a pool thread,
//   as soon as MaxEntryCount lines wait, or at once for an interval of zero; the caller never
//   waits for the disk.
class LoggerConfig {
 public:
  static constexpr const char* LogFileNameDateFormat = "yyyyMMdd-HH.mm.ss.fff";

  class Builder;

  std::string Path;
  std::string LogPrefix;
  int RotationThreshold = 0;
  std::int64_t MaxFileSize = 0;
  std::int64_t MaxTotalLogSize = 0;
  int MaxEntryCount = 0;
  std::chrono::milliseconds AutoSaveInterval{0};
  int MaxArchiveFiles = 0;
  std::shared_ptr<ITimeProvider> TimeProvider;
  // The monotonic clock of the autosave timer.
  Engine::Tasks::IMonotonicClock* Clock = nullptr;
  bool EnableConsoleLogs = false;
  bool EnableNativeLogs = false;

  bool IsProductionMode() const { return _isProductionMode; }
  bool IsTestMode() const { return !_isProductionMode; }

 private:
  bool _isProductionMode = false;
};

class LoggerConfig::Builder {
 public:
  // The current UTC time.
  class DefaultTimeProvider final : public ITimeProvider {
   public:
    std::chrono::system_clock::time_point GetTime() const override { return std::chrono::system_clock::now(); }
  };

  Builder();

  // The folder of the log files; the game's log folder unless set (tests use their own).
  Builder& Path(std::string path);
  Builder& Prefix(std::string prefix);
  Builder& RotationDays(int days);
  Builder& AutoSaveInterval(std::chrono::milliseconds interval);
  Builder& MaxArchiveFiles(int files);
  Builder& SetProductionMode(bool isProductionMode);
  Builder& MaxFileSize(std::int64_t bytes);
  Builder& MaxTotalLogSize(std::int64_t bytes);
  Builder& TimeProvider(std::shared_ptr<ITimeProvider> provider);
  Builder& Clock(Engine::Tasks::IMonotonicClock& clock);
  Builder& EnableConsoleLogs(bool enable);
  Builder& EnableNativeLogs();

  // Ends the path with "/" (the builder keeps the corrected path) and copies every value.
  LoggerConfig Build();

 private:
  std::string _path;
  std::string _prefix = "qavix-";
  int _threshold = 0;
  int _maxEntry = 10;
  std::chrono::milliseconds _autoSaveInterval{10000};
  int _maxFiles = 5;
  bool _isProductionMode = false;
  std::int64_t _maxFileSize = 131072;
  std::int64_t _maxTotalLogSize = 1572864;
  std::shared_ptr<ITimeProvider> _timeProvider;
  Engine::Tasks::IMonotonicClock* _clock = nullptr;
  bool _enableConsoleLogs = false;
  bool _enableNativeLogs = false;
};
