#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Qavix::Qdk::Services::Common {

// A user id on a social network, as text. Absent, empty, "0" and "1" give the unset id.
class Snuid {
 public:
  Snuid() = default;
  explicit Snuid(const std::optional<std::string>& text);
  explicit Snuid(const char* text) : Snuid(text ? std::optional<std::string>(text) : std::nullopt) {}

  bool IsSet() const { return _snuid.has_value(); }
  const std::optional<std::string>& Value() const { return _snuid; }
  std::string ToString() const { return _snuid ? *_snuid : "not set"; }
  std::size_t GetHashCode() const { return _snuid ? std::hash<std::string>{}(*_snuid) : 0; }

  friend bool operator==(const Snuid& a, const Snuid& b) { return a._snuid == b._snuid; }
  friend bool operator!=(const Snuid& a, const Snuid& b) { return !(a == b); }

 private:
  std::optional<std::string> _snuid;
};

}  // namespace Qavix::Qdk::Services::Common
