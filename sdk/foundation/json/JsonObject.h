#pragma once

// A JSON object as a dictionary from text keys to values. Entries keep the order in which their keys
// first arrived (that is the order the writers use); setting a key again replaces its value in place,
// so a repeated key keeps the last value. Lookups use a hash index once the object grows past a few
// entries, so hostile inputs with many keys stay linear.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sdk/foundation/json/JsonValue.h"

namespace Qavix::Core::Json {

class JsonObject {
 public:
  using Entry = std::pair<std::string, JsonValue>;

  JsonObject() = default;
  JsonObject(std::initializer_list<Entry> entries);

  size_t size() const { return _entries.size(); }
  bool empty() const { return _entries.empty(); }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }
  auto begin() { return _entries.begin(); }
  auto end() { return _entries.end(); }

  const JsonValue* Find(std::string_view key) const;
  JsonValue* Find(std::string_view key);
  bool ContainsKey(std::string_view key) const { return Find(key) != nullptr; }
  void Set(std::string key, JsonValue value);
  // Set for a key and value handed over, as the readers build an object.
  void Add(std::string&& key, JsonValue&& value);
  bool Remove(std::string_view key);
  void Clear();
  // Room for this many entries without growing.
  void Reserve(size_t count) { _entries.reserve(count); }
  // The value for the key, inserting an empty value first when it is missing.
  JsonValue& operator[](std::string_view key);

  bool Equals(const JsonObject& other) const;

 private:
  static constexpr size_t kLinearLimit = 8;
  void Reindex();
  void IndexInsert(uint32_t entry);
  int64_t IndexFind(std::string_view key) const;

  std::vector<Entry> _entries;
  std::vector<int32_t> _slots;  // open addressing over entry numbers; empty until kLinearLimit entries
};

}  // namespace Qavix::Core::Json
