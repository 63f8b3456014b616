#pragma once

// The routing table of the SDK logger: a process-wide registry of named appenders (at most 31, each
// keeping the bit index it got when first registered), rules that enable or disable appenders for
// logger names matching a regular expression from a level upward (enable) or downward (disable),
// optionally only for some players, a one-line text form for rules, and a change notification.
//
// Rule line format: the first character is the field separator; fields are
//   enable|disable, level (name in any case or number), logger-name pattern, appender keys (","),
//   and optionally player ids (","). Lines of at most one character or with fewer than 4 fields are
//   skipped; a bad level or pattern fails the whole load.
//
// One re-entrant class-wide lock guards everything; notifications from RegisterAppender run inside it,
// the others after it is released; exceptions from handlers are discarded.

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/foundation/log/IAppender.h"
#include "sdk/foundation/log/LogLevel.h"
#include "sdk/foundation/util/Notification.h"

namespace Qavix::Core::QLogger {

enum class QLoggerLoadError { None = 1, Unknown = -1, NotFound = -2, InvalidFormat = -3 };

class Config;

struct LoadConfigResult {
  explicit LoadConfigResult(std::shared_ptr<Core::QLogger::Config> config)
      : IsSuccessful(true), Error(QLoggerLoadError::None), Config(std::move(config)) {}
  explicit LoadConfigResult(QLoggerLoadError error) : IsSuccessful(false), Error(error) {}

  bool IsSuccessful;
  QLoggerLoadError Error;
  std::shared_ptr<Core::QLogger::Config> Config;
};

class Config {
 public:
  static constexpr int MaxAppenders = 31;

  class LogConfig {
   public:
    // A pattern that does not compile makes, in safe mode, the empty rule (and an engine console error);
    // otherwise the failure reaches the caller.
    LogConfig(bool enable, LogLevel level, std::string_view pattern, const std::set<std::string>& appenders,
              std::optional<std::set<std::string>> playerIds, bool safeMode);

    bool Enable;
    LogLevel Level;
    std::regex Pattern;
    std::string PatternText;
    std::optional<std::set<std::string>> PlayerIds;
    const std::set<std::string>& Appenders() const { return _appenders; }

   private:
    std::set<std::string> _appenders;
  };
  using LogConfigPtr = std::shared_ptr<LogConfig>;

  explicit Config(const std::vector<LogConfigPtr>& logConfigs);
  // Builds the rules from text lines; a bad level or pattern throws.
  explicit Config(const std::vector<std::string>& configLines);

  static LoadConfigResult Load(const std::vector<std::string>& configLines);
  static LoadConfigResult LoadFromFile(const std::string& filename);

  std::vector<LogConfigPtr> LogConfigs() const;
  bool AddLogConfig(const LogConfigPtr& logConfig);
  bool RemoveLogConfig(const LogConfigPtr& logConfig);
  uint32_t GetAppenders(std::string_view name, LogLevel level) const;

  static bool RegisterAppender(std::optional<std::string_view> key, std::shared_ptr<IAppender> appender);
  static void ClearAppenders();
  static std::shared_ptr<IAppender> GetAppender(int index);
  static std::vector<std::shared_ptr<IAppender>> AppendersList();

  static std::shared_ptr<Config> Current();
  static void SetCurrent(std::shared_ptr<Config> config);
  static std::optional<std::string> PlayerId();
  static void SetPlayerId(std::optional<std::string> newPlayerId);

  static Util::Notification<>& OnConfigChanged();

  static std::string NormalizeKey(std::string_view key);

 private:
  static void RaiseConfigChanged();

  std::vector<LogConfigPtr> _logConfigs;
};

}  // namespace Qavix::Core::QLogger
