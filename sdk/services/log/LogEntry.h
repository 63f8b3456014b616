#pragma once

// One entry for the remote log service: a level and text fields. Two entries are equal when their
// stored forms are equal.

#include <map>
#include <optional>
#include <string>

namespace Qavix::Qdk::Services::Log {

class LogEntry {
 public:
  LogEntry() = default;
  // A missing or empty level is reported; the entry keeps its fields and an empty level.
  LogEntry(std::string level, std::map<std::string, std::string> entry);
  // Reads the fields of a JSON object text; only text values are kept.
  static LogEntry FromSource(const std::string& source, const std::string& level);

  const std::string& Level() const { return _level; }
  const std::map<std::string, std::string>& Entry() const { return _entry; }

  // The compact JSON of the fields, ",", the level: the form a queue file keeps.
  std::string SerializeData() const;
  // An entry read from a damaged line has no level; stores skip such entries.
  explicit operator bool() const { return !_level.empty(); }
  bool operator==(const LogEntry& other) const { return SerializeData() == other.SerializeData(); }

 private:
  std::string _level;
  std::map<std::string, std::string> _entry;
};

}  // namespace Qavix::Qdk::Services::Log
