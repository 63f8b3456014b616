/*
 * Decides which log appenders a message goes to. Each Config holds its own rules, built from text
 * lines or in code, while the appenders, their bit numbers, the current config and the player id
 * sit in one process-wide registry. GetAppenders runs a logger name and level through the rules
 * and returns a bit mask; GetAppender turns a bit number back into an appender. One lock covers
 * the registry and the rule lists of all instances.
 */
#include "sdk/foundation/log/Config.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>

#include "engine/platform/Debug.h"
#include "sdk/foundation/util/AsciiCase.h"
#include "sdk/foundation/util/StringUtil.h"
#include "sdk/foundation/util/SystemExceptions.h"

namespace Qavix::Core::QLogger {
namespace {

// appenderIndexMap gives the key for each bit number, filled from 0 upward; appendersList copies
// the map's values, so it runs in key order and not in bit order.
struct Registry {
  // Re-entrant because RegisterAppender notifies while holding it, and a handler on the same
  // thread may call back into Config.
  std::recursive_mutex lock;
  std::map<std::string, std::shared_ptr<IAppender>> allAppenders;
  std::vector<std::string> appenderIndexMap = std::vector<std::string>(Config::MaxAppenders);
  int registered = 0;
  std::shared_ptr<Config> currentConfig;
  std::optional<std::string> playerId;
  std::vector<std::shared_ptr<IAppender>> appendersList;
};

Registry& State() {
  static Registry* registry = new Registry();  // lives until the process ends, like the loggers
  return *registry;
}

std::string Lower(std::string_view s) {
  return Util::_detail::AsciiLower(s);
}

// Empty parts are kept: "a,,b" gives three parts and an empty text gives one, so field positions
// stay fixed.
std::vector<std::string> Split(std::string_view s, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    size_t at = s.find(separator, start);
    if (at == std::string_view::npos) {
      parts.emplace_back(s.substr(start));
      return parts;
    }
    parts.emplace_back(s.substr(start, at - start));
    start = at + 1;
  }
}

LogLevel ParseLevel(const std::string& text) {
  std::string name = Lower(Util::StringUtil::Trim(text));
  if (name == "trace") return LogLevel::Trace;
  if (name == "debug") return LogLevel::Debug;
  if (name == "info") return LogLevel::Info;
  if (name == "warn") return LogLevel::Warn;
  if (name == "error") return LogLevel::Error;
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '4') return static_cast<LogLevel>(name[0] - '0');
  throw ArgumentException("Requested value '" + text + "' was not found.");
}

}  // namespace

// Registration and rules both pass their keys through here, which is why " Console" in a rule
// finds an appender registered as "console".
std::string Config::NormalizeKey(std::string_view key) {
  return Util::StringUtil::Trim(Lower(key));
}

Config::LogConfig::LogConfig(bool enable, LogLevel level, std::string_view pattern,
                             const std::set<std::string>& appenders, std::optional<std::set<std::string>> playerIds,
                             bool safeMode)
    : Enable(enable), Level(level), PatternText(pattern), PlayerIds(std::move(playerIds)) {
  try {
    Pattern = std::regex(std::string(pattern));
  } catch (const std::regex_error& e) {
    if (!safeMode) throw;
    Engine::Debug::LogError(std::string("Error while creating LogConfig instance: ") + e.what() +
                            " Default empty log config was created.");
    Enable = false;
    Level = LogLevel::Trace;
    // Matches no character at all, so regex_search never succeeds and the rule selects nothing;
    // the return below also leaves its appender set empty.
    PatternText = "[^\\s\\S]";
    Pattern = std::regex(PatternText);
    PlayerIds = std::set<std::string>();
    return;
  }
  for (const auto& key : appenders) _appenders.insert(NormalizeKey(key));
}

Config::Config(const std::vector<LogConfigPtr>& logConfigs) : _logConfigs(logConfigs) {}

// For example, ";enable;info;^Net;console,logfile" splits at ";" into four fields and makes one
// rule for two appenders. Without a fifth field the player set stays unset, and the rule holds for
// everyone.
Config::Config(const std::vector<std::string>& configLines) {
  _logConfigs.reserve(10);
  for (const auto& line : configLines) {
    if (line.size() <= 1) continue;
    std::vector<std::string> fields = Split(std::string_view(line).substr(1), line[0]);
    if (fields.size() < 4) continue;
    bool enable = Lower(fields[0]) == "enable";
    LogLevel level = ParseLevel(fields[1]);
    std::set<std::string> keys;
    for (const auto& key : Split(fields[3], ',')) keys.insert(NormalizeKey(key));
    std::optional<std::set<std::string>> players;
    if (fields.size() >= 5) {
      players.emplace();
      for (const auto& id : Split(fields[4], ',')) players->insert(Util::StringUtil::Trim(id));
    }
    _logConfigs.push_back(std::make_shared<LogConfig>(enable, level, fields[2], keys, std::move(players), false));
  }
}

LoadConfigResult Config::Load(const std::vector<std::string>& configLines) {
  try {
    return LoadConfigResult(std::make_shared<Config>(configLines));
  } catch (...) { return LoadConfigResult(QLoggerLoadError::InvalidFormat); }
}

LoadConfigResult Config::LoadFromFile(const std::string& filename) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(filename, error)) return LoadConfigResult(QLoggerLoadError::NotFound);
  std::vector<std::string> lines;
  try {
    std::ifstream in(filename);
    if (!in) return LoadConfigResult(QLoggerLoadError::Unknown);
    std::string line;
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
    }
    // Reaching the end of the file also stops getline, so only bad() tells a read error from a
    // normal finish.
    if (in.bad()) return LoadConfigResult(QLoggerLoadError::Unknown);
  } catch (...) { return LoadConfigResult(QLoggerLoadError::Unknown); }
  return Load(lines);
}

std::vector<Config::LogConfigPtr> Config::LogConfigs() const {
  std::lock_guard lock(State().lock);
  return _logConfigs;
}

// Rules are compared by pointer: adding the same object twice returns false, while two separate
// rules with equal content both go in. The inner block releases the lock before the handlers run.
bool Config::AddLogConfig(const LogConfigPtr& logConfig) {
  if (!logConfig) return false;
  {
    std::lock_guard lock(State().lock);
    if (std::find(_logConfigs.begin(), _logConfigs.end(), logConfig) != _logConfigs.end()) return false;
    _logConfigs.push_back(logConfig);
  }
  RaiseConfigChanged();
  return true;
}

bool Config::RemoveLogConfig(const LogConfigPtr& logConfig) {
  if (!logConfig) return false;
  {
    std::lock_guard lock(State().lock);
    auto it = std::find(_logConfigs.begin(), _logConfigs.end(), logConfig);
    if (it == _logConfigs.end()) return false;
    _logConfigs.erase(it);
  }
  RaiseConfigChanged();
  return true;
}

// Rules run in list order and later ones override earlier ones, appender by appender. Suppose
// console has bit 0, logfile has bit 1 and two rules are set at warn: the first enables both,
// giving 3, and the second disables console, so a warn message ends with 2.
uint32_t Config::GetAppenders(std::string_view name, LogLevel level) const {
  if (name.empty()) return 0;
  Registry& state = State();
  std::lock_guard lock(state.lock);
  uint32_t result = 0;
  const std::string subject(name);
  for (const auto& rule : _logConfigs) {
    // An absent or empty player set means everyone; a rule with players is skipped while no player
    // id is set.
    if (rule->PlayerIds && !rule->PlayerIds->empty()) {
      if (!state.playerId || rule->PlayerIds->count(*state.playerId) == 0) continue;
    }
    // Searches anywhere in the name, so "Net" also selects "MyNetwork" unless the pattern is
    // anchored.
    if (!std::regex_search(subject, rule->Pattern)) continue;
    bool applies = rule->Enable ? level >= rule->Level : level <= rule->Level;
    if (!applies) continue;
    for (int i = 0; i < state.registered; ++i) {
      if (rule->Appenders().count(state.appenderIndexMap[static_cast<size_t>(i)]) == 0) continue;
      if (rule->Enable) {
        result |= 1u << i;
      } else {
        result &= ~(1u << i);
      }
    }
  }
  return result;
}

bool Config::RegisterAppender(std::optional<std::string_view> key, std::shared_ptr<IAppender> appender) {
  if (!key || !appender) return false;
  std::string normalized = NormalizeKey(*key);
  Registry& state = State();
  std::lock_guard lock(state.lock);
  if (state.registered >= MaxAppenders) return false;
  // Must be asked before the assignment below, which inserts the key. A known key gets its
  // appender swapped but keeps its bit number and raises nothing.
  bool isNew = state.allAppenders.count(normalized) == 0;
  state.allAppenders[normalized] = std::move(appender);
  state.appendersList.clear();
  for (const auto& entry : state.allAppenders) state.appendersList.push_back(entry.second);
  if (isNew) {
    state.appenderIndexMap[static_cast<size_t>(state.registered)] = normalized;
    ++state.registered;
    RaiseConfigChanged();
  }
  return true;
}

// Bit numbers start again from 0 afterwards, so a mask from before the call may point at other
// appenders.
void Config::ClearAppenders() {
  Registry& state = State();
  std::lock_guard lock(state.lock);
  state.allAppenders.clear();
  state.appendersList.clear();
  state.appenderIndexMap.assign(MaxAppenders, std::string());
  state.registered = 0;
}

std::shared_ptr<IAppender> Config::GetAppender(int index) {
  if (index < 0 || index >= MaxAppenders) return nullptr;
  Registry& state = State();
  std::lock_guard lock(state.lock);
  const std::string& key = state.appenderIndexMap[static_cast<size_t>(index)];
  if (key.empty()) return nullptr;
  auto it = state.allAppenders.find(key);
  return it == state.allAppenders.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<IAppender>> Config::AppendersList() {
  std::lock_guard lock(State().lock);
  return State().appendersList;
}

// The default is made on first use: info and upward, any non-empty name, to console and logfile.
// Setting a null config brings it back on the next call.
std::shared_ptr<Config> Config::Current() {
  Registry& state = State();
  std::lock_guard lock(state.lock);
  if (!state.currentConfig) {
    auto rule = std::make_shared<LogConfig>(true, LogLevel::Info, ".*", std::set<std::string>{"console", "logfile"},
                                            std::set<std::string>(), true);
    state.currentConfig = std::make_shared<Config>(std::vector<LogConfigPtr>{rule});
  }
  return state.currentConfig;
}

void Config::SetCurrent(std::shared_ptr<Config> config) {
  {
    std::lock_guard lock(State().lock);
    State().currentConfig = std::move(config);
  }
  RaiseConfigChanged();
}

std::optional<std::string> Config::PlayerId() {
  std::lock_guard lock(State().lock);
  return State().playerId;
}

// Rules bound to players may now give other masks for the same name, hence the notification.
void Config::SetPlayerId(std::optional<std::string> newPlayerId) {
  {
    std::lock_guard lock(State().lock);
    State().playerId = std::move(newPlayerId);
  }
  RaiseConfigChanged();
}

Util::Notification<>& Config::OnConfigChanged() {
  static auto* notification = new Util::Notification<>();
  return *notification;
}

void Config::RaiseConfigChanged() {
  OnConfigChanged().RaiseSafely([](std::exception_ptr) {});
}

}  // namespace Qavix::Core::QLogger
