#pragma once

// A present-or-absent value, for answers where an empty value would be ambiguous. Equality compares the
// values only (with the default of T standing in for an absent value), so None() equals Some(T{}).

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "sdk/foundation/util/TextOf.h"

namespace Qavix::Core {

template <typename T>
struct Option {
  Option() = default;
  Option(bool isSet, T value) : IsSet(isSet), Value(std::move(value)) {}

  static Option Some(T value) { return Option(true, std::move(value)); }
  static Option None() { return Option(); }
  // Absent for an empty pointer; any other value is present.
  static Option Create(T value) {
    if constexpr (requires { value == nullptr; }) {
      if (value == nullptr) return None();
    }
    return Some(std::move(value));
  }

  bool IsEmpty() const { return !IsSet; }
  T ValueOrDefault() const { return IsSet ? Value : T{}; }
  T ValueOrElse(T fallback) const { return IsSet ? Value : std::move(fallback); }

  template <typename P>
  requires std::predicate<P, const T&>
  bool Exists(P&& predicate) const { return IsSet && predicate(Value); }
  template <typename P>
  requires std::predicate<P, const T&>
  bool Contains(P&& predicate) const { return IsSet && predicate(Value); }
  template <typename U>
  requires(!std::predicate<U, const T&>) bool Contains(const U& expectedValue) const {
    return IsSet && Value == expectedValue;
  }

  // A sequence of one element when set, of none when absent.
  const T* begin() const { return IsSet ? &Value : nullptr; }
  const T* end() const { return IsSet ? &Value + 1 : nullptr; }

  std::string ToString() const { return IsSet ? "Some(" + Util::TextOf(Value) + ")" : std::string("None"); }

  bool Equals(const Option& other) const { return Value == other.Value; }
  friend bool operator==(const Option& a, const Option& b) { return a.Equals(b); }

  size_t GetHashCode() const {
    if constexpr (requires { Value == nullptr; }) {
      if (Value == nullptr) return 0;
    }
    return std::hash<T>{}(Value);
  }

  // Equality and hash of options exactly as Equals and GetHashCode.
  struct Comparer {
    bool operator()(const Option& a, const Option& b) const { return a.Equals(b); }
    size_t operator()(const Option& o) const { return o.GetHashCode(); }
  };
  static const Comparer& ValueComparer() {
    static const Comparer comparer;
    return comparer;
  }

  bool IsSet = false;
  T Value{};
};

}  // namespace Qavix::Core
