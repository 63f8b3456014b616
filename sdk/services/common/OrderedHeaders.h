#pragma once

// A string-to-string dictionary that keeps insertion order, as the service headers are written in
// the order they are added. Setting an existing name (exact match) replaces the value in place.

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Qavix::Qdk::Services::Common {

class OrderedHeaders {
 public:
  using Entry = std::pair<std::string, std::string>;

  OrderedHeaders() = default;
  OrderedHeaders(std::initializer_list<Entry> entries) {
    for (const auto& e : entries) Set(e.first, e.second);
  }

  void Set(const std::string& name, const std::string& value) {
    for (auto& e : _entries) {
      if (e.first == name) {
        e.second = value;
        return;
      }
    }
    _entries.emplace_back(name, value);
  }
  std::optional<std::string> Get(const std::string& name) const {
    for (const auto& e : _entries) {
      if (e.first == name) return e.second;
    }
    return std::nullopt;
  }
  bool Empty() const { return _entries.empty(); }
  std::size_t Size() const { return _entries.size(); }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }

  friend bool operator==(const OrderedHeaders& a, const OrderedHeaders& b) { return a._entries == b._entries; }

 private:
  std::vector<Entry> _entries;
};

}  // namespace Qavix::Qdk::Services::Common
