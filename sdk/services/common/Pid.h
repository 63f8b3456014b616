/*
 * Wraps a player id so that it cannot be mixed up with a plain integer or an account id, and gives
 * it equality, order and a hash for use as a container key.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "sdk/services/common/Qid.h"

namespace Qavix::Qdk::Services::Common {

// The numeric player id of one game. A type apart from Qid; the conversions are explicit.
class Pid {
 public:
  Pid() = default;
  explicit Pid(std::int64_t pid);
  explicit Pid(const std::optional<std::string>& text);

  std::int64_t Value() const { return _pid; }
  std::string ToString() const { return std::to_string(_pid); }
  std::size_t GetHashCode() const { return std::hash<std::int64_t>{}(_pid); }

  Qid ToQid() const { return Qid(_pid); }
  // Goes through the checking constructor again, so an unset Qid of 0 fails the check here too and
  // cannot give a valid Pid.
  static Pid FromQid(const Qid& qid) { return Pid(qid.Value()); }

  friend bool operator==(const Pid& a, const Pid& b) { return a._pid == b._pid; }
  friend bool operator!=(const Pid& a, const Pid& b) { return a._pid != b._pid; }
  friend bool operator<(const Pid& a, const Pid& b) { return a._pid < b._pid; }

 private:
  std::int64_t _pid = 0;
};

}  // namespace Qavix::Qdk::Services::Common

template <>
struct std::hash<Qavix::Qdk::Services::Common::Pid> {
  std::size_t operator()(const Qavix::Qdk::Services::Common::Pid& p) const { return p.GetHashCode(); }
};
