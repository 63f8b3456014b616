#pragma once

// A value of any type kept together with its textual form and equality, for the places where the SDK
// carries "some value" without knowing its type (the error value of a failed result).

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "sdk/foundation/util/TextOf.h"

namespace Qavix::Core::Util {

class AnyValue {
 public:
  AnyValue() = default;
  AnyValue(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): the empty value reads naturally

  template <typename T>
  requires(!std::is_same_v<std::remove_cvref_t<T>, AnyValue> && !std::is_same_v<std::remove_cvref_t<T>, std::nullptr_t>)
      AnyValue(T&& value) {  // NOLINT(google-explicit-constructor): values box implicitly, as objects do
    using V = std::decay_t<T>;
    if constexpr (std::is_same_v<V, const char*> || std::is_same_v<V, char*>) {
      if (value != nullptr) Store(std::string(value));
    } else if constexpr (std::is_same_v<V, std::string_view>) {
      Store(std::string(value));  // a view could outlive the text it looks at
    } else if constexpr (IsOptional<V>::value) {
      if (value.has_value()) Store(*value);
    } else {
      Store(V(std::forward<T>(value)));
    }
  }

  bool HasValue() const { return _value.has_value(); }
  const std::type_info& Type() const { return _value.type(); }

  template <typename T>
  const T* As() const {
    return std::any_cast<T>(&_value);
  }

  std::string ToString() const { return _text ? _text(_value) : std::string(); }

  bool Equals(const AnyValue& other) const {
    if (!HasValue() || !other.HasValue()) return HasValue() == other.HasValue();
    if (_value.type() != other._value.type()) return false;
    return _equals(_value, other._value);
  }
  friend bool operator==(const AnyValue& a, const AnyValue& b) { return a.Equals(b); }

 private:
  template <typename V>
  void Store(V value) {
    _value = std::move(value);
    _text = [](const std::any& a) { return TextOf(*std::any_cast<V>(&a)); };
    _equals = [](const std::any& a, const std::any& b) {
      if constexpr (std::equality_comparable<V>) {
        return *std::any_cast<V>(&a) == *std::any_cast<V>(&b);
      } else {
        return &a == &b;
      }
    };
  }

  std::any _value;
  std::string (*_text)(const std::any&) = nullptr;
  bool (*_equals)(const std::any&, const std::any&) = nullptr;
};

}  // namespace Qavix::Core::Util
