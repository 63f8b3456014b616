/*
 * Collects log settings through chained setters and copies them into a LoggerConfig. Each setter
 * stores its value unchecked and returns the builder; only the path is adjusted, in Build. The
 * builder stays usable afterwards, and configs built from it share the same time provider and
 * clock.
 */
#include "core/log/LoggerConfig.h"

#include "core/log/LogFolder.h"

#include <utility>

LoggerConfig::Builder::Builder()
    : _path(DefaultLogFolder()),
      _timeProvider(std::make_shared<DefaultTimeProvider>()),
      _clock(&Engine::Tasks::SystemClock()) {}

LoggerConfig::Builder& LoggerConfig::Builder::Path(std::string path) {
  _path = std::move(path);
  return *this;
}

LoggerConfig::Builder& LoggerConfig::Builder::Prefix(std::string prefix) {
  _prefix = std::move(prefix);
  return *this;
}

LoggerConfig::Builder& LoggerConfig::Builder::RotationDays(int days) {
  _threshold = days;
  return *this;
}

LoggerConfig::Builder& LoggerConfig::Builder::AutoSaveInterval(std::chrono::milliseconds interval) {
  // Zero or a negative interval turns the timer off in effect: LoggingSystem then queues a flush
  // for each line.
  _autoSaveInterval = interval;
  return *this;
}

LoggerConfig::Builder& LoggerConfig::Builder::MaxArchiveFiles(int files) {
  _maxFiles = files;
  return *this;
}

LoggerConfig::Builder& LoggerConfig::Builder::SetProductionMode(bool isProductionMode) {
  _isProductionMode = isProductionMode;
  return *this;
}

LoggerConfig::Builder& LoggerConfig::Builder::MaxFileSize(std::int64_t bytes) {
  _maxFileSize = bytes;
  return *this;
}

LoggerConfig::Builder& LoggerConfig::Builder::MaxTotalLogSize(std::int64_t bytes) {
  _maxTotalLogSize = bytes;
  return *this;
}

LoggerConfig::Builder& LoggerConfig::Builder::TimeProvider(std::shared_ptr<ITimeProvider> provider) {
  // Must not be null, since LoggingSystem asks it for the time of each line without a check.
  _timeProvider = std::move(provider);
  return *this;
}

LoggerConfig::Builder& LoggerConfig::Builder::Clock(Engine::Tasks::IMonotonicClock& clock) {
  // Only the address is kept, so the clock must outlive every config built here and the logging
  // system using it.
  _clock = &clock;
  return *this;
}

LoggerConfig::Builder& LoggerConfig::Builder::EnableConsoleLogs(bool enable) {
  _enableConsoleLogs = enable;
  return *this;
}

LoggerConfig::Builder& LoggerConfig::Builder::EnableNativeLogs() {
  _enableNativeLogs = true;
  return *this;
}

LoggerConfig LoggerConfig::Builder::Build() {
  // "/data/logs" becomes "/data/logs/", while a path already ending in a slash is kept, so
  // building twice adds nothing. An empty path becomes "/".
  if (_path.empty() || _path.back() != '/') { _path += '/'; }
  LoggerConfig config;
  config.Path = _path;
  config.LogPrefix = _prefix;
  config.RotationThreshold = _threshold;
  config.MaxFileSize = _maxFileSize;
  config.MaxTotalLogSize = _maxTotalLogSize;
  // No setter changes this one, so a built config has the builder's default of 10.
  config.MaxEntryCount = _maxEntry;
  config.AutoSaveInterval = _autoSaveInterval;
  config.MaxArchiveFiles = _maxFiles;
  config.TimeProvider = _timeProvider;
  config.Clock = _clock;
  config.EnableConsoleLogs = _enableConsoleLogs;
  config.EnableNativeLogs = _enableNativeLogs;
  config._isProductionMode = _isProductionMode;
  return config;
}
