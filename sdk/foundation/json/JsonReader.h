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
// nobody reads must not fail the reply). Doubles are converted with correct rounding.
// Failures: ParseException (with TextLocation) for wrong tokens, OverflowException for integer overflow,
// ArgumentException for bad escapes (raised when a string is decoded) and for texts beyond 2 GiB,
// IndexOutOfRangeException at the end of the text. After a failure the reader's position is unspecified; callers
// discard it.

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

  JsonToken Next();
  JsonToken Peek() const;
  void Expect(JsonToken actual, JsonToken expected);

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
  [[noreturn]] void Fail(const std::string& message);
  void CheckSize() const;
  char At(int index) const;
  Number ParseNumber(NumberKind kind);
  double ConvertDouble(int start, int end, bool negative, int digitsStart, int digitsEnd) const;
  JsonString ParseJsonString();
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
