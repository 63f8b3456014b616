#pragma once

// Flag enumerations split into their members. The members of an enumeration are passed by the caller,
// in ascending order of value, since the language keeps no list of them.

#include <span>
#include <type_traits>
#include <vector>

namespace Qavix::Core::Util {

struct EnumUtils {
  // The members that are 0 or a single bit.
  template <typename E>
  static std::vector<E> GetFlagsIndividual(std::span<const E> members) {
    using U = std::make_unsigned_t<std::underlying_type_t<E>>;
    std::vector<E> result;
    U power = 1;
    for (E member : members) {
      U value = static_cast<U>(member);
      if (value == 0) {
        result.push_back(member);
        continue;
      }
      while (power < value && power != 0) power = static_cast<U>(power << 1);
      if (value == power) result.push_back(member);
    }
    return result;
  }

  // The candidates whose bits are all set in `value`; a zero member only with includeZero; candidates
  // are every member with includeUnions, else the single-bit ones.
  template <typename E>
  static std::vector<E> GetFlags(E value, std::span<const E> members, bool includeZero, bool includeUnions) {
    using U = std::make_unsigned_t<std::underlying_type_t<E>>;
    std::vector<E> candidates =
        includeUnions ? std::vector<E>(members.begin(), members.end()) : GetFlagsIndividual(members);
    std::vector<E> result;
    U bits = static_cast<U>(value);
    for (E candidate : candidates) {
      U c = static_cast<U>(candidate);
      if (c == 0) {
        if (includeZero) result.push_back(candidate);
      } else if ((bits & c) == c) {
        result.push_back(candidate);
      }
    }
    return result;
  }
};

}  // namespace Qavix::Core::Util
