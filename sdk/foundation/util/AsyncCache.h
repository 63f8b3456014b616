#pragma once

// A thread-safe least-recently-used cache in front of an asynchronous source. A subclass says how
// to fetch one key or a set of keys and whether a fetched value should replace the cached one;
// the base answers from memory when it can, fetches what is missing and keeps at most `max`
// entries (a bulk update larger than that empties the cache and then stores all of it, until
// later updates evict). One lock guards the entries; fetches run outside it and their
// continuations take it again on whatever thread finishes the fetch. Concurrent gets of one
// missing key each fetch; IsNewer decides which value stays. The cache must outlive the fetches
// it started, whose continuations store into it.

#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <utility>

#include "engine/tasks/Task.h"
#include "sdk/foundation/results/Option.h"
#include "sdk/foundation/tasks/QTaskExtensions.h"

namespace Qavix::Core::Util {

template <typename TKey, typename TValue>
class AsyncCacheBase {
 public:
  using Dictionary = std::map<TKey, TValue>;
  using KeySet = std::set<TKey>;
  static constexpr int DefaultMax = 1024;

  AsyncCacheBase() : AsyncCacheBase(DefaultMax) {}
  explicit AsyncCacheBase(int max) : _max(max) {}
  virtual ~AsyncCacheBase() = default;
  AsyncCacheBase(const AsyncCacheBase&) = delete;
  AsyncCacheBase& operator=(const AsyncCacheBase&) = delete;

  virtual int Count() const {
    std::lock_guard lock(_lockObject);
    return static_cast<int>(_cache.size());
  }

  virtual Engine::Tasks::Task<Option<TValue>> Get(const TKey& key) {
    {
      std::lock_guard lock(_lockObject);
      auto hit = GetDirectUnlocked(key, true);
      if (hit.IsSet) return Engine::Tasks::Task<Option<TValue>>::FromResult(std::move(hit));
    }
    return Tasks::QTaskExtensions::CallbackOrForwardErrors(
        Fetch(key),
        [this, key](const Engine::Tasks::Task<Option<TValue>>& fetched) -> Option<TValue> {
          const Option<TValue>& value = fetched.Result();
          if (!value.IsSet) return Option<TValue>::None();
          std::lock_guard lock(_lockObject);
          UpdateUnlocked(key, value.Value);
          auto stored = GetDirectUnlocked(key, false);
          return stored.IsSet ? stored : value;
        },
        "AsyncCacheBase.Get");
  }

  virtual Engine::Tasks::Task<Dictionary> Get(const KeySet& keys) {
    Dictionary found;
    KeySet missingKeys;
    {
      std::lock_guard lock(_lockObject);
      found = GetDirectUnlocked(keys, true);
      for (const auto& key : keys) {
        if (!found.count(key)) missingKeys.insert(key);
      }
    }
    if (missingKeys.empty()) return Engine::Tasks::Task<Dictionary>::FromResult(std::move(found));
    return Tasks::QTaskExtensions::CallbackOrForwardErrors(
        Fetch(missingKeys),
        [this, found, missingKeys](const Engine::Tasks::Task<Dictionary>& fetched) -> Dictionary {
          Dictionary result = found;
          std::lock_guard lock(_lockObject);
          UpdateUnlocked(fetched.Result());
          for (auto& entry : GetDirectUnlocked(missingKeys, false)) result.insert(std::move(entry));
          return result;
        },
        "AsyncCacheBase.Get");
  }

  virtual Option<TValue> GetDirect(const TKey& key) {
    std::lock_guard lock(_lockObject);
    return GetDirectUnlocked(key, true);
  }
  virtual Dictionary GetDirect(const KeySet& keys) {
    std::lock_guard lock(_lockObject);
    return GetDirectUnlocked(keys, true);
  }

  virtual bool Update(const TKey& key, const TValue& updated) {
    std::lock_guard lock(_lockObject);
    return UpdateUnlocked(key, updated);
  }
  virtual KeySet Update(const Dictionary& updates) {
    std::lock_guard lock(_lockObject);
    return UpdateUnlocked(updates);
  }

  virtual void Evict(const TKey& key) {
    std::lock_guard lock(_lockObject);
    EvictUnlocked(key);
  }
  virtual void EvictAll() {
    std::lock_guard lock(_lockObject);
    EvictAllUnlocked();
  }

 protected:
  virtual Engine::Tasks::Task<Option<TValue>> Fetch(const TKey& key) = 0;
  virtual Engine::Tasks::Task<Dictionary> Fetch(const KeySet& keys) = 0;
  // Whether `other` should replace `original`.
  virtual bool IsNewer(const TValue& original, const TValue& other) = 0;

  // The unlocked forms, for code that already holds the lock.
  Option<TValue> GetDirectUnlocked(const TKey& key, bool updateLru) {
    auto it = _cache.find(key);
    if (it == _cache.end()) return Option<TValue>::None();
    if (updateLru) MoveToFront(it->second);
    return Option<TValue>::Some(it->second.Value);
  }

  Dictionary GetDirectUnlocked(const KeySet& keys, bool update) {
    Dictionary found;
    for (const auto& key : keys) {
      auto value = GetDirectUnlocked(key, update);
      if (value.IsSet) found.emplace(key, std::move(value.Value));
    }
    return found;
  }

  bool UpdateUnlocked(const TKey& key, const TValue& updated) {
    auto it = _cache.find(key);
    if (it != _cache.end()) {
      MoveToFront(it->second);
      if (!IsNewer(it->second.Value, updated)) return false;
      it->second.Value = updated;
      return true;
    }
    if (!_cache.empty() && static_cast<int>(_cache.size()) >= _max) EvictUnlocked(_list.back());
    Insert(key, updated);
    return true;
  }

  KeySet UpdateUnlocked(const Dictionary& updates) {
    KeySet stored;
    if (updates.empty()) return stored;
    const int count = static_cast<int>(updates.size());
    if (count > _max) {
      EvictAllUnlocked();
    } else {
      while (!_cache.empty() && static_cast<int>(_cache.size()) > _max - count) EvictUnlocked(_list.back());
    }
    for (const auto& [key, value] : updates) {
      auto it = _cache.find(key);
      if (it != _cache.end()) {
        MoveToFront(it->second);
        if (!IsNewer(it->second.Value, value)) continue;
        it->second.Value = value;
      } else {
        Insert(key, value);
      }
      stored.insert(key);
    }
    return stored;
  }

  void EvictUnlocked(TKey key) {
    auto it = _cache.find(key);
    if (it == _cache.end()) return;
    _list.erase(it->second.ListNode);
    _cache.erase(it);
  }

  void EvictAllUnlocked() {
    _cache.clear();
    _list.clear();
  }

  mutable std::mutex _lockObject;

 private:
  struct CacheOptimization {
    TValue Value;
    typename std::list<TKey>::iterator ListNode;
  };
  void MoveToFront(CacheOptimization& entry) { _list.splice(_list.begin(), _list, entry.ListNode); }

  void Insert(const TKey& key, const TValue& value) {
    _list.push_front(key);
    _cache.emplace(key, CacheOptimization{value, _list.begin()});
  }

  int _max;
  std::map<TKey, CacheOptimization> _cache;
  std::list<TKey> _list;  // most recent first
};

}  // namespace Qavix::Core::Util
