#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Qavix::Qdk::Services::Common {

// The maker's numeric account id. Valid ids are above 0; 0 is the unset value an invalid input gives.
class Qid {
 public:
  Qid() = default;
  explicit Qid(std::int64_t qid);
  // Decimal text; surrounding white space and a leading sign are accepted. Absent or unparsable
  // text reports a failed check and gives 0.
  explicit Qid(const std::optional<std::string>& text);

  std::int64_t Value() const { return _qid; }
  std::string ToString() const { return std::to_string(_qid); }
  std::size_t GetHashCode() const { return std::hash<std::int64_t>{}(_qid); }

  friend bool operator==(const Qid& a, const Qid& b) { return a._qid == b._qid; }
  friend bool operator!=(const Qid& a, const Qid& b) { return a._qid != b._qid; }
  friend bool operator<(const Qid& a, const Qid& b) { return a._qid < b._qid; }

 private:
  std::int64_t _qid = 0;
};

// Parses the platform's plain 64-bit integer form: optional white space, an optional sign, decimal
// digits, optional white space; nothing else, and nothing outside the 64-bit range.
std::optional<std::int64_t> ParseInt64(const std::optional<std::string>& text);

}  // namespace Qavix::Qdk::Services::Common

template <>
struct std::hash<Qavix::Qdk::Services::Common::Qid> {
  std::size_t operator()(const Qavix::Qdk::Services::Common::Qid& q) const { return q.GetHashCode(); }
};
