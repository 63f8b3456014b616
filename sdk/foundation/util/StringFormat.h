#pragma once

// The composite formatter of the SDK and the game: "{0}", "{1:00}", "{0:G}", "{2,-8}" and "{{"/"}}" as
// escaped braces. Numbers take the standard and custom number formats of NumberText; types with a
// `ToString(std::string_view format)` member (dates) take their own formats; everything else prints its
// textual form (TextOf) and ignores the format. A malformed format or a missing argument raises
// FormatException, as the platform's formatter does.

#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "sdk/foundation/util/NumberText.h"
#include "sdk/foundation/util/TextOf.h"

namespace Qavix::Core::Util {

template <typename T>
concept HasFormattedToString = requires(const T& v, std::string_view f) {
  { v.ToString(f) } -> std::convertible_to<std::string>;
};

// One argument of a composite format, referring to a value that outlives the call.
class FormatArg {
 public:
  template <typename T>
  requires(!std::is_same_v<std::remove_cvref_t<T>, FormatArg>)
      FormatArg(const T& value)  // NOLINT(google-explicit-constructor): arguments convert as they are passed
      : _value(static_cast<const void*>(&value)), _write(&Write<std::remove_cvref_t<T>>) {}

  void Append(std::string& out, std::string_view format) const { _write(_value, format, out); }

 private:
  template <typename V>
  static void Write(const void* p, std::string_view format, std::string& out) {
    const V& value = *static_cast<const V*>(p);
    if constexpr (std::is_same_v<V, bool> || std::is_same_v<V, char>) {
      out += TextOf(value);
    } else if constexpr (std::is_same_v<V, float>) {
      out += NumberText::FormatFloat(value, format);
    } else if constexpr (std::is_floating_point_v<V>) {
      out += NumberText::FormatDouble(static_cast<double>(value), format);
    } else if constexpr (std::is_integral_v<V> && std::is_signed_v<V>) {
      out += format.empty() ? TextOf(value) : NumberText::FormatInt64(value, format);
    } else if constexpr (std::is_integral_v<V>) {
      out += format.empty() ? TextOf(value) : NumberText::FormatUInt64(value, format);
    } else if constexpr (HasFormattedToString<V>) {
      out += value.ToString(format);
    } else {
      out += TextOf(value);
    }
  }

  const void* _value;
  void (*_write)(const void*, std::string_view, std::string&);
};

class StringFormat {
 public:
  static std::string FormatArgs(std::string_view format, std::span<const FormatArg> args);

  template <typename... Args>
  static std::string Format(std::string_view format, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
      return FormatArgs(format, {});
    } else {
      const FormatArg list[] = {FormatArg(args)...};
      return FormatArgs(format, list);
    }
  }
};

}  // namespace Qavix::Core::Util
