#pragma once

// Typed lists and dictionaries read element by element with a caller's parser.

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "sdk/foundation/json/JsonReader.h"

namespace Qavix::Core::Json {

struct JsonReaderUtils {
  // None for null; otherwise parser(reader) once per element, in order.
  template <typename F>
  static auto ParseList(JsonReader& reader, F&& parser) -> std::optional<std::vector<decltype(parser(reader))>> {
    using T = decltype(parser(reader));
    if (!reader.ReadArrayStart()) return std::nullopt;
    std::vector<T> list;
    if (!reader.ReadArrayInitial()) return list;
    do { list.push_back(parser(reader)); } while (reader.ReadArrayNext());
    return list;
  }

  // None for null; otherwise each key's decoded text maps to parser(reader) (a repeated key keeps the last).
  template <typename F>
  static auto ParseDictionary(JsonReader& reader, F&& parser)
      -> std::optional<std::unordered_map<std::string, decltype(parser(reader))>> {
    using T = decltype(parser(reader));
    if (!reader.ReadObjectStart()) return std::nullopt;
    std::unordered_map<std::string, T> dictionary;
    while (auto key = reader.ReadKey()) {
      std::string name = key->ToString();
      dictionary.insert_or_assign(std::move(name), parser(reader));
    }
    return dictionary;
  }
};

}  // namespace Qavix::Core::Json
