#pragma once

// The value of an operation that succeeds without a value (`Result<Unit, TError>`). All units are equal.

#include <cstddef>
#include <functional>
#include <string>

#include "sdk/foundation/util/AnyValue.h"
#include "sdk/foundation/util/SystemExceptions.h"

namespace Qavix::Core {

struct Unit {
  std::string ToString() const { return "()"; }
  size_t GetHashCode() const { return 0; }
  int CompareTo(const Unit&) const { return 0; }
  // 1 for the empty value, 0 for a unit; any other value is not comparable with a unit.
  int CompareTo(const Util::AnyValue& other) const {
    if (!other.HasValue()) return 1;
    if (other.As<Unit>() != nullptr) return 0;
    throw ArgumentException("Object must be of type Unit.");
  }
  bool Equals(const Util::AnyValue& other) const { return other.As<Unit>() != nullptr; }
  friend bool operator==(const Unit&, const Unit&) { return true; }
  friend auto operator<=>(const Unit&, const Unit&) = default;
};

}  // namespace Qavix::Core

template <>
struct std::hash<Qavix::Core::Unit> {
  size_t operator()(const Qavix::Core::Unit&) const noexcept { return 0; }
};
