#pragma once

// The tolerant reader behind Json::Deserialize and JsonFrameRoutine::Deserialize (see Json.h).

#include <string_view>

#include "sdk/foundation/json/JsonObject.h"
#include "sdk/foundation/json/JsonValue.h"

namespace Qavix::Core::Json {

class JsonDeserializer {
 public:
  static constexpr int MaxDepth = 512;
  // Which numbers become doubles: any with "." or an exponent letter, or only those with ".".
  enum class Numbers { Exponent, PointOnly };

  JsonDeserializer(std::string_view text, Numbers numbers) : _text(text), _numbers(numbers) {}

  JsonValue Parse();

 private:
  enum class Token {
    None,
    CurlyOpen,
    CurlyClose,
    SquaredOpen,
    SquaredClose,
    Colon,
    Comma,
    String,
    Number,
    True,
    False,
    Null
  };

  JsonValue ParseValue(int depth);
  JsonValue ParseByToken(Token token, int depth);
  JsonValue ParseObject(int depth);
  JsonValue ParseArray(int depth);
  std::string ParseString();
  JsonValue ParseNumber();
  Token NextToken();
  std::string_view NextWord();
  void EatWhitespace();
  bool AtEnd() const { return _position >= _text.size(); }

  std::string_view _text;
  Numbers _numbers;
  size_t _position = 0;
  bool _failed = false;  // set when nesting is too deep: the whole text then reads as the empty value
};

}  // namespace Qavix::Core::Json
