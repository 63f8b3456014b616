/*
 * Picks a rendering for a value at compile time from its type and recurses into containers,
 * pointers and optionals. ConvertToString is the public entry, while Convert, Dictionary and
 * ConvertJson call one another for nested values.
 */
#pragma once

// Renders values and collections as text for log lines: dictionaries as "[ { k=v }, { k=v } ]",
// other sequences as "[ { a } { b } ]", empty values as "(null)"; a value whose text cannot be made
// prints as "(exceptionThrown)".

#include <iterator>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>

#include "sdk/foundation/json/JsonObject.h"
#include "sdk/foundation/json/JsonValue.h"
#include "sdk/foundation/util/TextOf.h"

namespace Qavix::Core::QLogger {

class PrintUtil {
 public:
  static constexpr const char* NullResult = "(null)";
  static constexpr const char* EmptyDictionary = "[  ]";
  static constexpr const char* Exception = "(exceptionThrown)";

  template <typename T>
  static std::string ConvertToString(const T& obj) {
    try {
      // This one try covers the whole recursion: a failure deep inside a collection replaces the
      // entire text with the marker, not just the failing element.
      return Convert(obj);
    } catch (...) { return Exception; }
  }

 private:
  template <typename T>
  static std::string Convert(const T& obj) {
    using V = std::remove_cvref_t<T>;
    // The order of these branches matters. A std::string is also a range and would print character
    // by character if the range branch came first, and a map must reach Dictionary before it is
    // taken for a plain sequence.
    if constexpr (std::is_same_v<V, Json::JsonValue>) {
      return ConvertJson(obj);
    } else if constexpr (std::is_same_v<V, Json::JsonObject>) {
      return Dictionary(obj);
    } else if constexpr (std::is_same_v<V, std::string> || std::is_same_v<V, std::string_view>) {
      return std::string(obj);
    } else if constexpr (std::is_same_v<std::decay_t<V>, const char*> || std::is_same_v<std::decay_t<V>, char*>) {
      return obj == nullptr ? std::string(NullResult) : std::string(obj);
    } else if constexpr (std::is_same_v<V, std::nullptr_t>) {
      return NullResult;
    } else if constexpr (Util::IsSmartPointer<V>::value || std::is_pointer_v<V>) {
      // Prints the target, not the address.
      return obj ? Convert(*obj) : std::string(NullResult);
    } else if constexpr (Util::IsOptional<V>::value) {
      return obj ? Convert(*obj) : std::string(NullResult);
    } else if constexpr (requires { typename V::mapped_type; }) {
      return Dictionary(obj);
    } else if constexpr (std::ranges::range<V>) {
      std::string out = "[ ";
      // Each item brings its own trailing space, so 1 and 2 give "[ { 1 } { 2 } ]" and an empty
      // sequence gives "[ ]".
      for (const auto& item : obj) out += "{ " + Convert(item) + " } ";
      return out + "]";
    } else {
      return Util::TextOf(obj);
    }
  }

  template <typename M>
  static std::string Dictionary(const M& map) {
    // The constant equals what the code below would build from no entries, with two spaces between
    // the brackets.
    if (std::begin(map) == std::end(map)) return EmptyDictionary;
    std::string out = "[ ";
    bool first = true;
    for (const auto& [key, value] : map) {
      if (!first) out += ", ";
      out += "{ " + Util::TextOf(key) + "=" + Convert(value) + " }";
      first = false;
    }
    return out + " ]";
  }

  static std::string ConvertJson(const Json::JsonValue& value);
};

}  // namespace Qavix::Core::QLogger
