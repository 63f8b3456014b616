/*
 * Pulls typed values out of a JSON text, token by token, with null given as an absent value.
 * NextAfterSpace classifies a token by its first character, leaving _tokenPosition on it and
 * _position just past it; words and numbers are then scanned from _tokenPosition, strings from
 * _position. Objects are walked with ReadObjectStart and then ReadKey until it returns nothing,
 * arrays with ReadArrayStart, ReadArrayInitial and ReadArrayNext, reading or ignoring one value at
 * each stop. ReadObject builds a whole value tree from the same calls. Syntax errors go through
 * Fail; running off the text raises IndexOutOfRangeException.
 */
#include "sdk/foundation/json/JsonReader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "sdk/foundation/json/JsonScratch.h"
#include "sdk/foundation/util/StringFormat.h"
#include "sdk/foundation/util/SystemExceptions.h"

namespace Qavix::Core::Json {
namespace {

// The characters that may directly follow a number, NaN or Infinity: "12]" ends the number at the
// bracket, while "12x" is an error.
constexpr std::array<bool, 256> MakeWordBreakLookup() {
  std::array<bool, 256> table{};
  for (unsigned char c : {' ', '\t', '\n', '\r', '\v', '\f', '{', '}', '[', ']', ',', ':', '"'}) table[c] = true;
  return table;
}

constexpr const std::array<JsonToken, 256>& sTokenLookup = JsonReaderDetail::TokenLookup;
constexpr std::array<bool, 256> sWordBreakLookup = MakeWordBreakLookup();

inline bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

// Without an owner the reader only views the text, so the caller must keep it alive and unchanged
// for as long as the reader is used.
JsonReader::JsonReader(std::string_view text, std::shared_ptr<const std::string> owner, int offset)
    : _owner(std::move(owner)), _text(text), _position(offset), _tokenPosition(offset) {
  CheckSize();
}

void JsonReader::CheckSize() const {
  // Positions are 32-bit; a larger text could not be addressed safely.
  if (_text.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
    throw ArgumentException("JSON text too large: " + std::to_string(_text.size()) + " bytes");
  }
}

JsonReader::JsonReader(std::string jsonString, int offset)
    : JsonReader(std::make_shared<const std::string>(std::move(jsonString)), offset) {}

// The view is taken from *_owner, and members are initialized in declaration order, so _owner has
// to be declared ahead of _text. A null pointer is replaced by an empty string to give the view
// something to refer to.
JsonReader::JsonReader(std::shared_ptr<const std::string> jsonString, int offset)
    : _owner(jsonString ? std::move(jsonString) : std::make_shared<const std::string>()),
      _text(*_owner),
      _position(offset),
      _tokenPosition(offset) {
  CheckSize();
}

JsonReader JsonReader::Borrow(std::string_view jsonString, int offset) {
  return JsonReader(jsonString, nullptr, offset);
}

// Every checked read of a character comes through here, which is how the endless loops below stop
// at the end of a truncated text: by the exception.
char JsonReader::At(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= _text.size()) throw IndexOutOfRangeException();
  return _text[static_cast<size_t>(index)];
}

JsonToken JsonReader::NextAfterSpace() {
  for (;;) {
    JsonToken token = sTokenLookup[static_cast<unsigned char>(At(_position))];
    if (token == JsonToken::Whitespace) {
      ++_position;
      continue;
    }
    // Both positions matter to what follows. For "  12" read from 0, _tokenPosition becomes 2 and
    // _position 3, so a number scan can start again at its first digit, while a string scan starts
    // just behind the opening quote.
    _tokenPosition = _position;
    ++_position;
    return token;
  }
}

JsonToken JsonReader::PeekAfterSpace() const {
  // Works on a local position, so peeking leaves the reader as it was and a later Next skips the
  // same whitespace again.
  int position = _position;
  for (;;) {
    JsonToken token = sTokenLookup[static_cast<unsigned char>(At(position))];
    if (token != JsonToken::Whitespace) return token;
    ++position;
  }
}

void JsonReader::Unexpected(JsonToken actual, JsonToken expected) {
  Fail(Util::StringFormat::Format("Unexpected token '{0}' expected '{1}'", ToString(actual), ToString(expected)));
}

void JsonReader::Fail(const std::string& message) {
  ThrowError(message);
  // An override that returns would leave the caller reading on: raise the failure regardless.
  JsonReader::ThrowError(message);
}

void JsonReader::ThrowError(const std::string& message) {
  int position = _position;
  // The clamps keep 0 <= from <= to <= size, whatever the positions were at the failure, so substr
  // cannot throw in place of the parse error. The quoted piece runs from the start of the last
  // token to the current position.
  int tokenPosition = std::min(_tokenPosition, position);
  int size = static_cast<int>(_text.size());
  int from = std::clamp(tokenPosition, 0, size);
  int to = std::clamp(position, from, size);
  throw ParseException(message, TextLocation::Create(_text, 0, position, 32),
                       std::string(_text.substr(static_cast<size_t>(from), static_cast<size_t>(to - from))));
}

// The token was recognized by its first letter alone, so the whole word is compared from
// _tokenPosition. For "null" at 4, _position stands at 5 on entry and at 8 on return.
void JsonReader::CheckWord(std::string_view word, const char* message) {
  for (size_t i = 0; i < word.size(); ++i) {
    if (At(_tokenPosition + static_cast<int>(i)) != word[i]) Fail(Util::StringFormat::Format(message, _tokenPosition));
  }
  _position = _tokenPosition + static_cast<int>(word.size());
}

bool JsonReader::ReadObjectStart() {
  JsonToken token = Next();
  Expect(token, JsonToken::ObjectBegin | JsonToken::Null);
  if (token == JsonToken::Null) {
    CheckWord("null", "Unexpected string when null expected at '{0}'");
    return false;
  }
  return true;
}

bool JsonReader::ReadArrayStart() {
  JsonToken token = Next();
  Expect(token, JsonToken::ArrayBegin | JsonToken::Null);
  if (token == JsonToken::Null) {
    CheckWord("null", "Unexpected string when null expected at '{0}'");
    return false;
  }
  return true;
}

// Consumes the separator before the member, the key and the colon, which leaves the reader at the
// value. The caller must read or ignore exactly that one value before asking for the next key. The
// closing brace is consumed when nothing is returned.
std::optional<JsonString> JsonReader::ReadKey() {
  JsonToken token = Next();
  // A comma must be followed by a member: "}" right after it fails.
  if (token == JsonToken::Comma) {
    token = Next();
  } else if (token == JsonToken::ObjectEnd) {
    return std::nullopt;
  }
  Expect(token, JsonToken::String);
  // Start and length are fixed before Next moves _position on to the colon.
  const int start = _position;
  bool hasEscapes = false;
  const int length = ScanString(hasEscapes);
  Expect(Next(), JsonToken::Colon);
  return std::optional<JsonString>(std::in_place, _text, start, length, hasEscapes);
}

bool JsonReader::ReadArrayInitial() {
  // Only peeks, because any other token belongs to the first element, which the caller reads next;
  // the bracket of an empty array is consumed.
  if (Peek() == JsonToken::ArrayEnd) {
    Next();
    return false;
  }
  return true;
}

bool JsonReader::ReadArrayNext() {
  JsonToken token = Next();
  if (token == JsonToken::ArrayEnd) return false;
  // For "[1,]" this still answers true; ReadObjectAt then fails on the bracket, where it needs a
  // value.
  if (token == JsonToken::Comma) return true;
  Expect(token, JsonToken::Comma);
  return false;
}

void JsonReader::ReadNull() {
  Expect(Next(), JsonToken::Null);
  CheckWord("null", "Unexpected string when null expected at '{0}'");
}

// Expects _position just behind the opening quote and leaves it just behind the closing one. For
// "a\"b" with its opening quote at 0, the scan starts at 1, steps from the backslash at 2 to 4,
// and finds the end at 5: length 4, _position 6. Escapes are neither checked nor decoded here,
// only reported; the flag is never reset, so callers start it as false.
int JsonReader::ScanString(bool& hasEscapes) {
  const int start = _position;
  const char* data = _text.data();
  const size_t size = _text.size();
  size_t p = static_cast<size_t>(start);
  for (;;) {
    p = JsonString::FindQuoteOrBackslash(data, p, size);
    if (p >= size) throw IndexOutOfRangeException();
    if (data[p] == '"') break;
    // An escape takes exactly the one character after the backslash.
    hasEscapes = true;
    p += 2;
  }
  _position = static_cast<int>(p) + 1;
  return static_cast<int>(p) - start;
}

JsonString JsonReader::ParseJsonString() {
  const int start = _position;
  bool hasEscapes = false;
  const int length = ScanString(hasEscapes);
  return JsonString(_text, start, length, hasEscapes);
}

namespace {

// Indexed by the exponent. 10^22 is the last power of ten that a double holds exactly, so the
// bound of 22 in ParseNumber and the length of this table belong together.
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

}  // namespace

// `p` stands behind any minus sign. The word must be followed by a word break or the end of the
// text, so "NaNs" is refused.
double JsonReader::ParseNonFinite(int p, bool negative) {
  const auto word = [&](std::string_view w) {
    if (_text.substr(static_cast<size_t>(p), w.size()) != w) return false;
    const size_t after = static_cast<size_t>(p) + w.size();
    return after >= _text.size() || sWordBreakLookup[static_cast<unsigned char>(_text[after])];
  };
  double value;
  if (word("NaN")) {
    value = std::numeric_limits<double>::quiet_NaN();
    _position = p + 3;
  } else if (word("Infinity")) {
    value = std::numeric_limits<double>::infinity();
    _position = p + 8;
  } else {
    _position = p;
    Fail(Util::StringFormat::Format("Unexpected string when number expected at '{0}'", _tokenPosition));
  }
  return negative ? -value : value;
}

// Inlined into each read: its result then stays in registers.
template <JsonReader::NumberKind kind>
[[gnu::always_inline]] inline JsonReader::Number JsonReader::ParseNumber() {
  // Next has already consumed the first character, so the scan goes back to the token's start. The
  // kind is fixed at compile time: the integer kinds accumulate and check their range, Double
  // collects a mantissa and a scale, and Skip only checks the form.
  const int start = _tokenPosition;
  const int size = static_cast<int>(_text.size());
  const char* data = _text.data();
  int p = start;
  bool negative = false;
  if (At(p) == '-') {
    negative = true;
    ++p;
  }
  Number number;
  if (p < size && (data[p] == 'N' || data[p] == 'I')) {
    number.value = ParseNonFinite(p, negative);
    return number;
  }
  int32_t acc32 = 0;
  uint64_t acc64 = 0;
  // For doubles: up to 19 significant digits as an integer, with the power of ten that scales it;
  // a number that fits 53 bits scaled by at most 10^22 converts with one correctly rounded step.
  uint64_t mantissa = 0;
  int mantissaDigits = 0;
  int scale = 0;
  bool exact = true;
  const int digitsStart = p;
  while (p < size && IsDigit(data[p])) {
    const int digit = data[p] - '0';
    if constexpr (kind == NumberKind::Int32) {
      // Tested before the step, so the signed arithmetic cannot overflow: at 214748364 a further 7
      // is accepted and an 8 throws.
      if (acc32 > (std::numeric_limits<int32_t>::max() - digit) / 10) throw OverflowException();
      acc32 = acc32 * 10 + digit;
    } else if constexpr (kind == NumberKind::Int64) {
      // A negative number may reach one further than a positive one, which admits
      // -9223372036854775808.
      const uint64_t limit = negative ? 9223372036854775808ull : 9223372036854775807ull;
      if (acc64 > (limit - static_cast<uint64_t>(digit)) / 10) throw OverflowException();
      acc64 = acc64 * 10 + static_cast<uint64_t>(digit);
    } else if constexpr (kind == NumberKind::Double) {
      if (mantissaDigits < 19) {
        mantissa = mantissa * 10 + static_cast<uint64_t>(digit);
        // Leading zeros do not use up the 19 digits, the most that always fit 64 bits. "0.001"
        // ends with mantissa 1, one digit counted and scale -3.
        mantissaDigits += mantissa != 0;
      } else {
        exact = false;
      }
    }
    ++p;
  }
  const int digitsEnd = p;
  // Captures by reference, so it sees the scale as it stands when called, after any fraction and
  // exponent. "12.5" arrives as mantissa 125 and scale -1 and gives 125 / 10. Anything outside the
  // bounds returns nothing and is converted from the text instead.
  const auto fastDouble = [&]() -> std::optional<double> {
    constexpr uint64_t largestExact = uint64_t{1} << 53;
    if (!exact || mantissa > largestExact || scale < -22 || scale > 22) return std::nullopt;
    const double m = static_cast<double>(mantissa);
    const double value = scale < 0 ? m / kExactPowersOfTen[-scale] : m * kExactPowersOfTen[scale];
    return negative ? -value : value;
  };
  // A plain integer ends here. With a fraction or exponent the scan goes on, and the integer kinds
  // then receive a double in `value`, which their callers truncate.
  if (p >= size || sWordBreakLookup[static_cast<unsigned char>(data[p])]) {
    _position = p;
    number.isInteger = true;
    if constexpr (kind == NumberKind::Int32) {
      number.integer = negative ? -static_cast<int64_t>(acc32) : acc32;
    } else if constexpr (kind == NumberKind::Int64) {
      // Negated while still unsigned, since 2^63 has no positive int64_t counterpart.
      number.integer = negative ? static_cast<int64_t>(0 - acc64) : static_cast<int64_t>(acc64);
    } else if constexpr (kind == NumberKind::Double) {
      number.isInteger = false;
      const auto fast = fastDouble();
      number.value = fast ? *fast : ConvertDouble(start, p, negative, digitsStart, digitsEnd);
    }
    return number;
  }
  if (data[p] == '.') {
    ++p;
    while (p < size && IsDigit(data[p])) {
      if constexpr (kind == NumberKind::Double) {
        if (mantissaDigits < 19) {
          mantissa = mantissa * 10 + static_cast<uint64_t>(data[p] - '0');
          mantissaDigits += mantissa != 0;
          --scale;
        } else {
          exact = false;
        }
      }
      ++p;
    }
  }
  if (p < size && (data[p] == 'e' || data[p] == 'E')) {
    ++p;
    // The writer prints "1E+15"; both signs of the exponent are read back.
    bool negativeExponent = false;
    if (p < size && (data[p] == '-' || data[p] == '+')) negativeExponent = data[p++] == '-';
    int exponent = 0;
    while (p < size && IsDigit(data[p])) {
      // Further digits are consumed but no longer added, which keeps the int from overflowing. An
      // exponent that large puts any nonzero number far outside the range of a double anyway.
      if (exponent < 100000) exponent = exponent * 10 + (data[p] - '0');
      ++p;
    }
    scale += negativeExponent ? -exponent : exponent;
  }
  if (p < size && !sWordBreakLookup[static_cast<unsigned char>(data[p])]) {
    _position = p;
    Fail("Unexpected character after number");
  }
  _position = p;
  if constexpr (kind == NumberKind::Skip) return number;
  std::optional<double> fast;
  if constexpr (kind == NumberKind::Double) fast = fastDouble();
  number.value = fast ? *fast : ConvertDouble(start, p, negative, digitsStart, digitsEnd);
  return number;
}

double JsonReader::ConvertDouble(int start, int p, bool negative, int digitsStart, int digitsEnd) const {
  // Correctly rounded conversion of the validated text; forms with no mantissa digits ("-", "-.e5")
  // are zero, and an exponent without digits counts as zero, as the scan above allows.
  const char* first = _text.data() + (negative ? start + 1 : start);
  const char* last = _text.data() + p;
  double value = 0;
  bool anyDigit = digitsEnd > digitsStart;
  // Looks for a digit in the fraction when there was none before the point, so ".5" is still
  // converted.
  for (const char* c = _text.data() + digitsEnd; !anyDigit && c < last && *c != 'e' && *c != 'E'; ++c) {
    anyDigit = IsDigit(*c);
  }
  if (anyDigit) {
    auto res = std::from_chars(first, last, value, std::chars_format::general);
    // from_chars leaves `value` untouched when the result is out of range, so the exponent's sign
    // picks the outcome: 1e400 becomes infinity and 1e-400 becomes zero.
    if (res.ec == std::errc::result_out_of_range) {
      const char* e = first;
      while (e < last && *e != 'e' && *e != 'E') ++e;
      bool tiny = e + 1 < last && e[1] == '-';
      value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    } else if (res.ec != std::errc()) {
      value = 0;
    }
  }
  return negative ? -value : value;
}

namespace {

template <typename T>
T TruncateSaturating(double value) {
  // Casting NaN or an out-of-range double to an integer is undefined, so these cases are settled
  // before the cast. 2.9 gives 2, -2.9 gives -2 and NaN gives 0. For int64_t the maximum converts
  // to 2^63, hence >= and not >.
  if (std::isnan(value)) return 0;
  double t = std::trunc(value);
  if (t >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
  if (t <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
  return static_cast<T>(t);
}

}  // namespace

std::optional<int32_t> JsonReader::ReadInt() {
  JsonToken token = Next();
  Expect(token, JsonToken::Number | JsonToken::Null);
  if (token == JsonToken::Null) {
    CheckWord("null", "Unexpected string when null expected at '{0}'");
    return std::nullopt;
  }
  Number n = ParseNumber<NumberKind::Int32>();
  if (n.isInteger) return static_cast<int32_t>(n.integer);
  // Reached for fractions, exponents and the non-finite words. Thus "3e9" gives the largest int,
  // whereas the plain digits 3000000000 raise OverflowException.
  return TruncateSaturating<int32_t>(n.value);
}

std::optional<int64_t> JsonReader::ReadLong() {
  JsonToken token = Next();
  Expect(token, JsonToken::Number | JsonToken::Null);
  if (token == JsonToken::Null) {
    CheckWord("null", "Unexpected string when null expected at '{0}'");
    return std::nullopt;
  }
  Number n = ParseNumber<NumberKind::Int64>();
  if (n.isInteger) return n.integer;
  return TruncateSaturating<int64_t>(n.value);
}

std::optional<double> JsonReader::ReadNumberAsDouble() {
  JsonToken token = Next();
  Expect(token, JsonToken::Number | JsonToken::Null);
  if (token == JsonToken::Null) {
    CheckWord("null", "Unexpected string when null expected at '{0}'");
    return std::nullopt;
  }
  return ParseNumber<NumberKind::Double>().value;
}

std::optional<double> JsonReader::ReadDouble() {
  return ReadNumberAsDouble();
}

std::optional<float> JsonReader::ReadFloat() {
  // The text is rounded to double first and that double to float.
  auto value = ReadNumberAsDouble();
  if (!value) return std::nullopt;
  return static_cast<float>(*value);
}

std::optional<bool> JsonReader::ReadBool() {
  JsonToken token = Next();
  Expect(token, JsonToken::True | JsonToken::False | JsonToken::Null);
  switch (token) {
    case JsonToken::Null:
      CheckWord("null", "Unexpected string when null expected at '{0}'");
      return std::nullopt;
    case JsonToken::True:
      CheckWord("true", "Unexpected string when bool expected at '{0}'");
      return true;
    default:
      CheckWord("false", "Unexpected string when bool expected at '{0}'");
      return false;
  }
}

std::optional<JsonString> JsonReader::ReadString() {
  JsonToken token = Next();
  Expect(token, JsonToken::String | JsonToken::Null);
  if (token == JsonToken::Null) {
    CheckWord("null", "Unexpected string when null expected at '{0}'");
    return std::nullopt;
  }
  // An empty string is a present value of length 0, distinct from the absent one returned for
  // null.
  const int start = _position;
  bool hasEscapes = false;
  const int length = ScanString(hasEscapes);
  return std::optional<JsonString>(std::in_place, _text, start, length, hasEscapes);
}

void JsonReader::CheckDepth(int depth) {
  // Bounds the recursion of the tree methods, and with it the call stack. The outermost structure
  // counts as depth 1: ReadDictionary and ReadList pass 1 themselves, while ReadObject starts at 0
  // and adds one on meeting a bracket or brace.
  if (depth > MaxDepth) Fail("Nesting deeper than 512 levels");
}

std::shared_ptr<JsonObject> JsonReader::ReadDictionary() {
  return ReadDictionaryAt(1);
}

std::shared_ptr<JsonArray> JsonReader::ReadList() {
  return ReadListAt(1);
}

JsonValue JsonReader::ReadObject() {
  return ReadObjectAt(0);
}

void JsonReader::IgnoreObject() {
  IgnoreObjectAt(0);
}

// Members and elements are gathered on the thread's scratch lists and moved into a dictionary or list
// of their exact size once the structure closes.
std::shared_ptr<JsonObject> JsonReader::ReadDictionaryAt(int depth) {
  CheckDepth(depth);
  if (!ReadObjectStart()) return nullptr;
  auto& members = JsonScratch::Members();
  JsonScratch::Mark mark(members);
  while (auto name = ReadKey()) {
    std::string key = name->ToString();
    // The value is read completely before its member is appended, because nested objects gather on
    // the same list and must have taken their own members off it first.
    JsonValue value = ReadObjectAt(depth);
    members.emplace_back(std::move(key), std::move(value));
  }
  return JsonScratch::TakeMembers(mark);
}

std::shared_ptr<JsonArray> JsonReader::ReadListAt(int depth) {
  CheckDepth(depth);
  if (!ReadArrayStart()) return nullptr;
  // An empty array returns before touching the scratch list; a null gave a null pointer above, so
  // the two stay distinguishable.
  if (!ReadArrayInitial()) return std::make_shared<JsonArray>();
  auto& elements = JsonScratch::Elements();
  JsonScratch::Mark mark(elements);
  do {
    JsonValue element = ReadObjectAt(depth);
    elements.push_back(std::move(element));
  } while (ReadArrayNext());
  return JsonScratch::TakeElements(mark);
}

JsonValue JsonReader::ReadObjectAt(int depth) {
  // Decides by peeking, so the chosen method still finds the token itself. Null has its own case,
  // which is why the optionals are dereferenced without a test. Numbers always become doubles
  // here, so integers beyond 2^53 may be rounded: 9007199254740993 gives 9007199254740992.
  switch (Peek()) {
    case JsonToken::ObjectBegin:
      return JsonValue(ReadDictionaryAt(depth + 1));
    case JsonToken::ArrayBegin:
      return JsonValue(ReadListAt(depth + 1));
    case JsonToken::String:
      return JsonValue(ReadString()->ToString());
    case JsonToken::Number:
      return JsonValue(*ReadDouble());
    case JsonToken::True:
    case JsonToken::False:
      return JsonValue(*ReadBool());
    case JsonToken::Null:
      ReadNull();
      return JsonValue();
    default:
      break;
  }
  // Consumed only so that the positions move on to the offending token and the error quotes it.
  JsonToken token = Next();
  Fail("Unexpected token: " + ToString(token));
}

// Walks one value with the same token and depth checks as ReadObjectAt but builds nothing.
// Integers of any length pass, since the Skip kind does no range check.
void JsonReader::IgnoreObjectAt(int depth) {
  JsonToken token = Next();
  switch (token) {
    case JsonToken::ObjectBegin: {
      CheckDepth(depth + 1);
      while (ReadKey()) IgnoreObjectAt(depth + 1);
      return;
    }
    case JsonToken::ArrayBegin: {
      CheckDepth(depth + 1);
      if (!ReadArrayInitial()) return;
      do { IgnoreObjectAt(depth + 1); } while (ReadArrayNext());
      return;
    }
    case JsonToken::String:
      ParseJsonString();
      return;
    case JsonToken::Number:
      ParseNumber<NumberKind::Skip>();
      return;
    case JsonToken::True:
      CheckWord("true", "Unexpected string when bool expected at '{0}'");
      return;
    case JsonToken::False:
      CheckWord("false", "Unexpected string when bool expected at '{0}'");
      return;
    case JsonToken::Null:
      CheckWord("null", "Unexpected string when null expected at '{0}'");
      return;
    default:
      Fail("Unexpected token: " + ToString(token));
  }
}

}  // namespace Qavix::Core::Json
