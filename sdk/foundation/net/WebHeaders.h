#pragma once

// A string-to-string dictionary that keeps insertion order, as HTTP headers are sent and reported in
// the order they were added. Names match exactly (case-sensitive), as dictionary keys do; setting an
// existing name replaces its value in place.

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace Qavix::Core::Net {

class WebHeaders {
 public:
  using Entry = std::pair<std::string, std::string>;
  using iterator = std::vector<Entry>::iterator;
  using const_iterator = std::vector<Entry>::const_iterator;

  WebHeaders() = default;
  WebHeaders(std::initializer_list<Entry> entries) {
    for (const auto& entry : entries) Set(entry.first, entry.second);
  }

  std::string& operator[](const std::string& name) {
    auto found = Find(name);
    if (found != _entries.end()) return found->second;
    _entries.emplace_back(name, std::string());
    return _entries.back().second;
  }
  void Set(const std::string& name, std::string value) { (*this)[name] = std::move(value); }
  bool ContainsKey(const std::string& name) const { return Find(name) != _entries.end(); }
  // Null when absent.
  const std::string* Get(const std::string& name) const {
    auto found = Find(name);
    return found == _entries.end() ? nullptr : &found->second;
  }
  bool Remove(const std::string& name) {
    auto found = Find(name);
    if (found == _entries.end()) return false;
    _entries.erase(found);
    return true;
  }
  void Clear() { _entries.clear(); }
  void Reserve(std::size_t count) { _entries.reserve(count); }

  std::size_t size() const { return _entries.size(); }
  bool empty() const { return _entries.empty(); }
  iterator begin() { return _entries.begin(); }
  iterator end() { return _entries.end(); }
  const_iterator begin() const { return _entries.begin(); }
  const_iterator end() const { return _entries.end(); }

  friend bool operator==(const WebHeaders&, const WebHeaders&) = default;

 private:
  iterator Find(const std::string& name) {
    return std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.first == name; });
  }
  const_iterator Find(const std::string& name) const {
    return std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.first == name; });
  }

  std::vector<Entry> _entries;
};

}  // namespace Qavix::Core::Net
