#include "sdk/foundation/json/JsonValue.h"

#include <functional>

#include "sdk/foundation/json/JsonObject.h"

namespace Qavix::Core::Json {

JsonValue::JsonValue(const JsonValue& other) = default;
JsonValue::JsonValue(JsonValue&& other) noexcept = default;
JsonValue& JsonValue::operator=(const JsonValue& other) = default;
JsonValue& JsonValue::operator=(JsonValue&& other) noexcept = default;
JsonValue::~JsonValue() = default;

JsonValue::JsonValue(JsonArray value) : _value(std::make_shared<JsonArray>(std::move(value))) {}

JsonValue::JsonValue(JsonObject value) : _value(std::make_shared<JsonObject>(std::move(value))) {}

JsonArray* JsonValue::Array() const {
  auto p = AsArray();
  return p ? p->get() : nullptr;
}

JsonObject* JsonValue::Object() const {
  auto p = AsObject();
  return p ? p->get() : nullptr;
}

bool JsonValue::Equals(const JsonValue& other) const {
  if (IsNumber() && other.IsNumber()) {
    if (IsLong() && other.IsLong()) return *AsLong() == *other.AsLong();
    double a = IsLong() ? static_cast<double>(*AsLong()) : *AsDouble();
    double b = other.IsLong() ? static_cast<double>(*other.AsLong()) : *other.AsDouble();
    return a == b;
  }
  if (GetKind() != other.GetKind()) return false;
  switch (GetKind()) {
    case Kind::Null:
      return true;
    case Kind::Bool:
      return *AsBool() == *other.AsBool();
    case Kind::String:
      return *AsString() == *other.AsString();
    case Kind::Array: {
      const JsonArray& a = *Array();
      const JsonArray& b = *other.Array();
      if (a.size() != b.size()) return false;
      for (size_t i = 0; i < a.size(); ++i) {
        if (!a[i].Equals(b[i])) return false;
      }
      return true;
    }
    case Kind::Object:
      return Object()->Equals(*other.Object());
    default:
      return false;
  }
}

JsonObject::JsonObject(std::initializer_list<Entry> entries) {
  for (const auto& e : entries) Set(e.first, e.second);
}

int64_t JsonObject::IndexFind(std::string_view key) const {
  if (_slots.empty()) {
    for (size_t i = 0; i < _entries.size(); ++i) {
      if (_entries[i].first == key) return static_cast<int64_t>(i);
    }
    return -1;
  }
  size_t mask = _slots.size() - 1;
  size_t slot = std::hash<std::string_view>{}(key)&mask;
  while (_slots[slot] >= 0) {
    if (_entries[static_cast<size_t>(_slots[slot])].first == key) return _slots[slot];
    slot = (slot + 1) & mask;
  }
  return -1;
}

void JsonObject::IndexInsert(uint32_t entry) {
  size_t mask = _slots.size() - 1;
  size_t slot = std::hash<std::string_view>{}(_entries[entry].first) & mask;
  while (_slots[slot] >= 0) slot = (slot + 1) & mask;
  _slots[slot] = static_cast<int32_t>(entry);
}

void JsonObject::Reindex() {
  if (_entries.size() <= kLinearLimit) {
    _slots.clear();
    return;
  }
  size_t capacity = 16;
  while (capacity < _entries.size() * 2) capacity *= 2;
  _slots.assign(capacity, -1);
  for (uint32_t i = 0; i < _entries.size(); ++i) IndexInsert(i);
}

const JsonValue* JsonObject::Find(std::string_view key) const {
  int64_t i = IndexFind(key);
  return i < 0 ? nullptr : &_entries[static_cast<size_t>(i)].second;
}

JsonValue* JsonObject::Find(std::string_view key) {
  int64_t i = IndexFind(key);
  return i < 0 ? nullptr : &_entries[static_cast<size_t>(i)].second;
}

void JsonObject::Set(std::string key, JsonValue value) {
  Add(std::move(key), std::move(value));
}

void JsonObject::Add(std::string&& key, JsonValue&& value) {
  int64_t i = IndexFind(key);
  if (i >= 0) {
    _entries[static_cast<size_t>(i)].second = std::move(value);
    return;
  }
  _entries.emplace_back(std::move(key), std::move(value));
  if (_entries.size() > kLinearLimit) {
    if (_slots.empty() || _entries.size() * 2 > _slots.size()) {
      Reindex();
    } else {
      IndexInsert(static_cast<uint32_t>(_entries.size() - 1));
    }
  }
}

bool JsonObject::Remove(std::string_view key) {
  int64_t i = IndexFind(key);
  if (i < 0) return false;
  _entries.erase(_entries.begin() + i);
  Reindex();
  return true;
}

void JsonObject::Clear() {
  _entries.clear();
  _slots.clear();
}

JsonValue& JsonObject::operator[](std::string_view key) {
  if (JsonValue* found = Find(key)) return *found;
  Set(std::string(key), JsonValue());
  return _entries.back().second;
}

bool JsonObject::Equals(const JsonObject& other) const {
  if (size() != other.size()) return false;
  for (const auto& [key, value] : _entries) {
    const JsonValue* theirs = other.Find(key);
    if (theirs == nullptr || !value.Equals(*theirs)) return false;
  }
  return true;
}

}  // namespace Qavix::Core::Json
