#pragma once

// The pull reader every reply parser is written against: the caller asks for the next key, number,
// text, flag or structure, and the reader checks that the text has it there.
//
// Text rules (UTF-8 throughout):
// - positions, columns and lengths are byte offsets; bytes above 0x7F outside strings are not tokens;
// - `\uXXXX` escapes decode to UTF-8, a surrogate pair joins into one code point, a lone surrogate
//   becomes U+FFFD (see JsonString);
// - every character access is bounds-checked: running past the end raises IndexOutOfRangeException,
//   so no input can make the reader read outside its text;
// - nesting deeper than 512 arrays and objects in ReadObject / IgnoreObject / ReadDictionary / ReadList
//   raises ParseException;
// - the end of the text directly after a number ends the number, so a bare top-level number reads.
// Numbers: ReadInt keeps the 32-bit overflow check of the integer part; ReadLong accumulates in 64 bits;
// ReadDouble, ReadFloat, ReadObject and IgnoreObject take any integer part (a large number in a field
// nobody reads must not fail the reply). Doubles are converted with correct rounding. The words the
// writers put down for a number that is not finite, NaN, Infinity and -Infinity (and -NaN), read as
// that number wherever a number may stand (an integer read takes NaN as 0 and an infinity as its
// type's limit).
// Failures: ParseException (with TextLocation) for wrong tokens, OverflowException for integer overflow,
// ArgumentException for bad escapes (raised when a string is decoded) and for texts beyond 2 GiB,
// IndexOutOfRangeException at the end of the text. After a failure the reader's position is unspecified; callers
// discard it.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/foundation/json/JsonObject.h"
#include "sdk/foundation/json/JsonString.h"
#include "sdk/foundation/json/JsonToken.h"
#include "sdk/foundation/json/JsonValue.h"
#include "sdk/foundation/json/ParseException.h"

namespace Qavix::Core::Json {

namespace JsonReaderDetail {

// The token a character starts. N and I start the words of the numbers that are not finite.
constexpr std::array<JsonToken, 256> MakeTokenLookup() {
  std::array<JsonToken, 256> table{};
  for (auto& t : table) t = JsonToken::Undefined;
  for (unsigned char c : {' ', '\t', '\n', '\r', '\v', '\f'}) table[c] = JsonToken::Whitespace;
  table['"'] = JsonToken::String;
  table['-'] = JsonToken::Number;
  for (int c = '0'; c <= '9'; ++c) table[static_cast<size_t>(c)] = JsonToken::Number;
  table['N'] = JsonToken::Number;
  table['I'] = JsonToken::Number;
  table['{'] = JsonToken::ObjectBegin;
  table['}'] = JsonToken::ObjectEnd;
  table['['] = JsonToken::ArrayBegin;
  table[']'] = JsonToken::ArrayEnd;
  table[':'] = JsonToken::Colon;
  table[','] = JsonToken::Comma;
  table['n'] = JsonToken::Null;
  table['t'] = JsonToken::True;
  table['f'] = JsonToken::False;
  return table;
}

inline constexpr std::array<JsonToken, 256> TokenLookup = MakeTokenLookup();

}  // namespace JsonReaderDetail

class JsonReader {
 public:
  static constexpr int MaxDepth = 512;

  explicit JsonReader(std::string jsonString, int offset = 0);
  explicit JsonReader(std::shared_ptr<const std::string> jsonString, int offset = 0);
  // Reads a text the caller keeps alive for as long as the reader and its JsonStrings are used.
  static JsonReader Borrow(std::string_view jsonString, int offset = 0);
  JsonReader(const JsonReader& reader) = default;  // an independent cursor over the same text
  JsonReader& operator=(const JsonReader&) = default;
  virtual ~JsonReader() = default;

  // The common case, a token with no white space before it, inline; the rest in NextAfterSpace.
  JsonToken Next() {
    if (static_cast<size_t>(static_cast<unsigned>(_position)) < _text.size()) {
      const JsonToken token = JsonReaderDetail::TokenLookup[static_cast<unsigned char>(_text[_position])];
      if (token != JsonToken::Whitespace) {
        _tokenPosition = _position++;
        return token;
      }
    }
    return NextAfterSpace();
  }
  JsonToken Peek() const {
    if (static_cast<size_t>(static_cast<unsigned>(_position)) < _text.size()) {
      const JsonToken token = JsonReaderDetail::TokenLookup[static_cast<unsigned char>(_text[_position])];
      if (token != JsonToken::Whitespace) return token;
    }
    return PeekAfterSpace();
  }
  void Expect(JsonToken actual, JsonToken expected) {
    if ((actual & expected) == JsonToken::Undefined) Unexpected(actual, expected);
  }

  bool ReadObjectStart();
  bool ReadArrayStart();
  std::optional<JsonString> ReadKey();
  bool ReadArrayInitial();
  bool ReadArrayNext();
  void ReadNull();

  std::optional<int32_t> ReadInt();
  std::optional<int64_t> ReadLong();
  std::optional<float> ReadFloat();
  std::optional<double> ReadDouble();
  std::optional<bool> ReadBool();
  std::optional<JsonString> ReadString();

  std::shared_ptr<JsonObject> ReadDictionary();
  std::shared_ptr<JsonArray> ReadList();
  JsonValue ReadObject();
  void IgnoreObject();

  [[noreturn]] virtual void ThrowError(const std::string& message);

  std::string_view String() const { return _text; }
  int Position() const { return _position; }
  int TokenPosition() const { return _tokenPosition; }

 private:
  enum class NumberKind { Int32, Int64, Double, Skip };
  struct Number {
    bool isInteger = false;
    int64_t integer = 0;
    double value = 0;
  };

  JsonReader(std::string_view text, std::shared_ptr<const std::string> owner, int offset);
  JsonToken NextAfterSpace();
  JsonToken PeekAfterSpace() const;
  [[noreturn]] void Unexpected(JsonToken actual, JsonToken expected);
  [[noreturn]] void Fail(const std::string& message);
  void CheckSize() const;
  char At(int index) const;
  template <NumberKind kind>
  Number ParseNumber();
  // The words of a number that is not finite, at `p` (after any minus sign).
  double ParseNonFinite(int p, bool negative);
  double ConvertDouble(int start, int end, bool negative, int digitsStart, int digitsEnd) const;
  JsonString ParseJsonString();
  // Moves past the string whose first character is at the position; gives its raw length.
  int ScanString(bool& hasEscapes);
  void CheckWord(std::string_view word, const char* message);
  std::optional<double> ReadNumberAsDouble();
  std::shared_ptr<JsonObject> ReadDictionaryAt(int depth);
  std::shared_ptr<JsonArray> ReadListAt(int depth);
  JsonValue ReadObjectAt(int depth);
  void IgnoreObjectAt(int depth);
  void CheckDepth(int depth);

  std::shared_ptr<const std::string> _owner;
  std::string_view _text;
  int _position = 0;
  int _tokenPosition = 0;
};

}  // namespace Qavix::Core::Json
