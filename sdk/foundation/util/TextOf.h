#pragma once

// The textual form of any value the SDK prints (results, options, messages, composite formats):
// texts as they are, flags as "True"/"False", numbers in the invariant general form (G15 for doubles,
// G7 for floats), enumerations through a `ToString(value)` found next to them or else their number,
// objects through their `ToString()` member, empty pointers and empty optionals as the empty text,
// anything else as its type's name.

#include <concepts>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "sdk/foundation/util/NumberText.h"

namespace Qavix::Core::Util {

template <typename T>
concept HasToStringMember = requires(const T& v) {
  { v.ToString() } -> std::convertible_to<std::string>;
};

template <typename T>
concept HasFreeToString = requires(const T& v) {
  { ToString(v) } -> std::convertible_to<std::string>;
};

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <typename T>
struct IsSmartPointer : std::false_type {};
template <typename T>
struct IsSmartPointer<std::shared_ptr<T>> : std::true_type {};
template <typename T, typename D>
struct IsSmartPointer<std::unique_ptr<T, D>> : std::true_type {};

// The readable, namespace-qualified name of a type.
std::string TypeNameOf(const std::type_info& type);

template <typename T>
std::string TextOf(const T& value);

template <typename T>
concept Printable = requires(const T& v) {
  TextOf(v);
};

template <typename T>
std::string TextOf(const T& value) {
  using V = std::remove_cvref_t<T>;
  if constexpr (std::is_same_v<V, std::string>) {
    return value;
  } else if constexpr (std::is_same_v<V, std::string_view>) {
    return std::string(value);
  } else if constexpr (std::is_array_v<V> && std::is_same_v<std::remove_cv_t<std::remove_extent_t<V>>, char>) {
    return std::string(value);  // a character array is never null
  } else if constexpr (std::is_same_v<std::decay_t<V>, const char*> || std::is_same_v<std::decay_t<V>, char*>) {
    return value == nullptr ? std::string() : std::string(value);
  } else if constexpr (std::is_same_v<V, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::is_same_v<V, char>) {
    return std::string(1, value);
  } else if constexpr (std::is_same_v<V, std::nullptr_t>) {
    return std::string();
  } else if constexpr (std::is_integral_v<V> && std::is_signed_v<V>) {
    return std::to_string(static_cast<int64_t>(value));
  } else if constexpr (std::is_integral_v<V>) {
    return std::to_string(static_cast<uint64_t>(value));
  } else if constexpr (std::is_same_v<V, float>) {
    return NumberText::FormatFloat(value);
  } else if constexpr (std::is_floating_point_v<V>) {
    return NumberText::FormatDouble(static_cast<double>(value));
  } else if constexpr (HasToStringMember<V>) {
    return std::string(value.ToString());
  } else if constexpr (HasFreeToString<V>) {
    return std::string(ToString(value));
  } else if constexpr (std::is_enum_v<V>) {
    return std::to_string(static_cast<int64_t>(value));
  } else if constexpr (IsOptional<V>::value) {
    return value.has_value() ? TextOf(*value) : std::string();
  } else if constexpr (IsSmartPointer<V>::value || std::is_pointer_v<V>) {
    return value ? TextOf(*value) : std::string();
  } else if constexpr (std::is_base_of_v<std::exception, V>) {
    return value.what();
  } else {
    // Like any object without a textual form of its own: its type's name.
    return TypeNameOf(typeid(V));
  }
}

}  // namespace Qavix::Core::Util
