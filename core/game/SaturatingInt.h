#pragma once

#include <limits>

// Arithmetic on counters that come back from the preferences. A stored value can be anything an int holds, so
// a sum stops at the int limits instead of wrapping into a wrong sign.
inline int SaturatingAdd(int a, int b) {
  int sum = 0;
  if (__builtin_add_overflow(a, b, &sum)) {
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
  }
  return sum;
}
