#pragma once

#include <utility>
#include <vector>

namespace Qavix::Core::Util {

// Key/value pairs in insertion order; keys may repeat.
template <typename TKey, typename TValue>
class KeyValueList : public std::vector<std::pair<TKey, TValue>> {
 public:
  void Add(TKey key, TValue value) { this->emplace_back(std::move(key), std::move(value)); }
};

}  // namespace Qavix::Core::Util
