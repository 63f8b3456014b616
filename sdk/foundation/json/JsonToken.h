#pragma once

#include <cstdint>
#include <string>

namespace Qavix::Core::Json {

// What a character starts; expectations are sets of these.
enum class JsonToken : uint16_t {
  Undefined = 0,
  Whitespace = 1,
  Null = 2,
  True = 4,
  False = 8,
  String = 16,
  Number = 32,
  ObjectBegin = 64,
  ObjectEnd = 128,
  ArrayBegin = 256,
  ArrayEnd = 512,
  Colon = 1024,
  Comma = 2048,
};

constexpr JsonToken operator|(JsonToken a, JsonToken b) {
  return static_cast<JsonToken>(static_cast<uint16_t>(a) | static_cast<uint16_t>(b));
}
constexpr JsonToken operator&(JsonToken a, JsonToken b) {
  return static_cast<JsonToken>(static_cast<uint16_t>(a) & static_cast<uint16_t>(b));
}

// A single token's name, or a set as its names joined by ", " in value order ("Null, ObjectBegin").
std::string ToString(JsonToken token);

}  // namespace Qavix::Core::Json
