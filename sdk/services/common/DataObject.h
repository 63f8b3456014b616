#pragma once

// Helpers for structural equality of service records. No record of this program derives from it.

#include <cstdint>
#include <functional>
#include <iterator>
#include <map>
#include <memory>

namespace Qavix::Qdk::Services::Common {

class DataObject {
 public:
  virtual ~DataObject() = default;

 protected:
  static std::uint32_t RotateBits(std::uint32_t value, int count) {
    const unsigned n = static_cast<unsigned>(count) & 31u;
    return n == 0 ? value : (value << n) | (value >> (32u - n));
  }

  // The same dictionary, or both present with the same count and every key of the first in the
  // second with an equal value.
  template <typename K, typename V>
  static bool DictionaryEqual(const std::shared_ptr<const std::map<K, V>>& a,
                              const std::shared_ptr<const std::map<K, V>>& b) {
    if (a == b) return true;
    if (!a || !b || a->size() != b->size()) return false;
    for (const auto& [key, value] : *a) {
      auto found = b->find(key);
      if (found == b->end() || !(found->second == value)) return false;
    }
    return true;
  }

  template <typename A, typename B, typename Compare = std::equal_to<>>
  static bool SequenceEqual(const A& a, const B& b, Compare compare = {}) {
    if (std::distance(std::begin(a), std::end(a)) != std::distance(std::begin(b), std::end(b))) return false;
    auto i = std::begin(a);
    auto j = std::begin(b);
    for (; i != std::end(a); ++i, ++j) {
      if (!compare(*i, *j)) return false;
    }
    return true;
  }
};

}  // namespace Qavix::Qdk::Services::Common
