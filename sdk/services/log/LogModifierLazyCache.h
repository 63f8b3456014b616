#pragma once

// A lazily filled cache: a hit returns the cached value; a miss computes it and keeps it while
// fewer than Capacity values are cached, after that computes without keeping. Thread-safe; values
// are handed out as copies.

#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <utility>

namespace Qavix::Qdk::Services::Log {

template <typename TKey, typename TValue>
class LogModifierLazyCache {
 public:
  LogModifierLazyCache(std::function<TValue(const TKey&)> producer, std::size_t capacity)
      : _producer(std::move(producer)), Capacity(capacity) {}

  TValue Get(const TKey& key) {
    {
      std::lock_guard lock(_mutex);
      if (auto it = _map.find(key); it != _map.end()) return it->second;
    }
    TValue value = _producer(key);
    std::lock_guard lock(_mutex);
    if (_map.size() < Capacity) _map.emplace(key, value);
    return value;
  }
  void Flush() {
    std::lock_guard lock(_mutex);
    _map.clear();
  }
  std::size_t Count() const {
    std::lock_guard lock(_mutex);
    return _map.size();
  }

 private:
  std::function<TValue(const TKey&)> _producer;
  mutable std::mutex _mutex;
  std::map<TKey, TValue> _map;

 public:
  const std::size_t Capacity;
};

}  // namespace Qavix::Qdk::Services::Log
