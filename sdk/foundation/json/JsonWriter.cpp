#include "sdk/foundation/json/JsonWriter.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "sdk/foundation/json/JsonNumberText.h"
#include "sdk/foundation/json/JsonPlainBytes.h"
#include "sdk/foundation/json/JsonReader.h"
#include "sdk/foundation/json/JsonString.h"
#include "sdk/foundation/json/JsonValidator.h"
#include "sdk/foundation/results/Preconditions.h"
#include "sdk/foundation/util/StringFormat.h"
#include "sdk/foundation/util/SystemExceptions.h"

namespace Qavix::Core::Json {
namespace {

constexpr char kUpperHex[] = "0123456789ABCDEF";

// The letter of a one-letter escape, for the bytes that have one.
constexpr std::array<char, 256> MakeShortEscapes() {
  std::array<char, 256> table{};
  table['\b'] = 'b';
  table['\t'] = 't';
  table['\n'] = 'n';
  table['\f'] = 'f';
  table['\r'] = 'r';
  table['"'] = '"';
  table['\\'] = '\\';
  return table;
}
constexpr std::array<char, 256> kShortEscapes = MakeShortEscapes();

char* WriteControl(char* t, unsigned code) {
  t[0] = '\\';
  t[1] = 'u';
  t[2] = kUpperHex[(code >> 12) & 0xF];
  t[3] = kUpperHex[(code >> 8) & 0xF];
  t[4] = kUpperHex[(code >> 4) & 0xF];
  t[5] = kUpperHex[code & 0xF];
  return t + 6;
}

}  // namespace

JsonWriter::JsonWriter(std::string* writer, bool prettyPrint) : _writer(writer), _prettyPrint(prettyPrint) {
  Preconditions::NotNull(writer, "writer");
}

JsonWriter::JsonWriter(const JsonWriter& other)
    : IJsonWriter(other),
      _writer(other._writer),
      _prettyPrint(other._prettyPrint),
      _tabString(other._tabString),
      _comma(other._comma),
      _objectKeyWritten(other._objectKeyWritten),
      _groups(other._groups) {}

JsonWriter& JsonWriter::operator=(const JsonWriter& other) {
  if (this != &other) {
    Flush();
    _writer = other._writer;
    _prettyPrint = other._prettyPrint;
    _tabString = other._tabString;
    _comma = other._comma;
    _objectKeyWritten = other._objectKeyWritten;
    _groups = other._groups;
  }
  return *this;
}

void JsonWriter::Drain() {
  if (_writer != nullptr) _writer->append(_block, _used);
  _used = 0;
}

void JsonWriter::Refuse(const char* message) {
  Flush();
  throw InvalidOperationException(message);
}

void JsonWriter::Raw(std::string_view text) {
  if (text.size() <= kBlockSize) {
    char* t = Room(text.size());
    std::memcpy(t, text.data(), text.size());
    Done(t + text.size());
    return;
  }
  Flush();
  if (_writer != nullptr) _writer->append(text);
}

void JsonWriter::EmitNewline(int indent) {
  if (!_prettyPrint) return;
  Raw('\n');
  for (int i = 0; i < indent; ++i) Raw(_tabString);
}

void JsonWriter::CheckValueAllowed() {
  if (!_groups.empty() && _groups.back() == GroupType::Object && !_objectKeyWritten) {
    Refuse("Attempted to write a value when an object key was expected.");
  }
}

void JsonWriter::BeforeValue() {
  CheckValueAllowed();
  if (_comma) {
    Raw(',');
    EmitNewline(Depth());
  }
  _comma = false;
}

[[gnu::always_inline]] inline char* JsonWriter::Begin(size_t size) {
  CheckValueAllowed();
  if (_comma) {
    _comma = false;
    if (!_prettyPrint) {
      char* t = Room(size + 1);
      *t = ',';
      return t + 1;
    }
    Raw(',');
    EmitNewline(Depth());
  }
  return Room(size);
}

void JsonWriter::WriteNull() {
  char* t = Begin(4);
  std::memcpy(t, "null", 4);
  Done(t + 4);
  AfterValue();
}

void JsonWriter::WriteBool(bool value) {
  char* t = Begin(5);
  if (value) {
    std::memcpy(t, "true", 4);
    Done(t + 4);
  } else {
    std::memcpy(t, "false", 5);
    Done(t + 5);
  }
  AfterValue();
}

void JsonWriter::WriteInt(int32_t value) {
  WriteLong(value);
}

void JsonWriter::WriteLong(int64_t value) {
  Done(JsonNumberText::WriteLong(Begin(JsonNumberText::MaxLength), value));
  AfterValue();
}

void JsonWriter::WriteFloat(float value) {
  Done(JsonNumberText::WriteFloat(Begin(JsonNumberText::MaxLength), value));
  AfterValue();
}

void JsonWriter::WriteDouble(double value) {
  Done(JsonNumberText::WriteDouble(Begin(JsonNumberText::MaxLength), value));
  AfterValue();
}

char* JsonWriter::EscapeSome(char* t, std::string_view text, size_t& i, size_t end) {
  while (i < end) {
    // Plain runs several bytes at a time.
    const size_t run = JsonPlainBytes::CopyRun(t, text.substr(i, end - i));
    t += run;
    i += run;
    if (i >= end) break;
    const auto c = static_cast<unsigned char>(text[i]);
    if (const char escape = kShortEscapes[c]; escape != 0) {
      t[0] = '\\';
      t[1] = escape;
      t += 2;
      ++i;
      continue;
    }
    if (c < 0x80) {
      t = WriteControl(t, c);
      ++i;
      continue;
    }
    // U+0080..U+009F are control characters and are escaped; bytes that are not well-formed UTF-8
    // become U+FFFD, so the output is always valid UTF-8 whatever the caller's text holds.
    size_t next = i;
    const uint32_t code = JsonString::DecodeUtf8(text, next);
    if (code >= 0x80 && code <= 0x9F) {
      t = WriteControl(t, code);
    } else if (code == 0xFFFD && next - i == 1) {
      std::memcpy(t, "\xEF\xBF\xBD", 3);
      t += 3;
    } else {
      std::memcpy(t, text.data() + i, next - i);
      t += next - i;
    }
    i = next;
  }
  return t;
}

// Most keys and texts are plain: they are copied here, and only the others go through EscapeSome.
[[gnu::always_inline]] inline char* JsonWriter::Escape(char* t, std::string_view text) {
  size_t i = JsonPlainBytes::CopyRun(t, text);
  if (i == text.size()) return t + i;
  return EscapeSome(t + i, text, i, text.size());
}

void JsonWriter::Escaped(std::string_view text) {
  // In pieces the block has room for, each byte counted at its longest form.
  constexpr size_t kPiece = (kBlockSize - 2) / 6;
  Raw('"');
  size_t i = 0;
  while (i < text.size()) {
    const size_t end = std::min(text.size(), i + kPiece);
    Done(EscapeSome(Room(6 * kPiece), text, i, end));
  }
  Raw('"');
}

void JsonWriter::WriteStringEscaped(std::string& out, std::string_view text) {
  JsonWriter writer(&out, false);
  writer.Escaped(text);
}

void JsonWriter::WriteText(std::optional<std::string_view> value) {
  if (!value) {
    WriteNull();
    return;
  }
  Text(*value);
}

void JsonWriter::Text(std::string_view value) {
  if (value.size() <= 2 * kShortText) {
    char* t = Begin(6 * value.size() + 2);
    *t++ = '"';
    t = Escape(t, value);
    *t++ = '"';
    Done(t);
  } else {
    BeforeValue();
    Escaped(value);
  }
  AfterValue();
}

void JsonWriter::ObjectKey(std::optional<std::string_view> key) {
  if (!Preconditions::NotNull(key ? key->data() : nullptr, "key")) key = std::string_view();
  Key(*key);
}

void JsonWriter::Key(std::string_view key) {
  _objectKeyWritten = true;
  if (key.size() <= 2 * kShortText) {
    char* t = Begin(6 * key.size() + 3);
    *t++ = '"';
    t = Escape(t, key);
    t[0] = '"';
    t[1] = ':';
    Done(t + 2);
  } else {
    BeforeValue();
    Escaped(key);
    Raw(':');
  }
  if (_groups.empty()) Flush();
}

void JsonWriter::PutText(std::string_view key, std::string_view value) {
  if (key.size() > kShortText || value.size() > kShortText) {
    Key(key);
    Text(value);
    return;
  }
  _objectKeyWritten = true;
  char* t = Begin(6 * (key.size() + value.size()) + 5);
  *t++ = '"';
  t = Escape(t, key);
  t[0] = '"';
  t[1] = ':';
  t[2] = '"';
  t = Escape(t + 3, value);
  *t++ = '"';
  Done(t);
  AfterValue();
}

void JsonWriter::PutLong(std::string_view key, int64_t value) {
  if (key.size() > kShortText) {
    Key(key);
    WriteLong(value);
    return;
  }
  _objectKeyWritten = true;
  char* t = Begin(6 * key.size() + 3 + JsonNumberText::MaxLength);
  *t++ = '"';
  t = Escape(t, key);
  t[0] = '"';
  t[1] = ':';
  Done(JsonNumberText::WriteLong(t + 2, value));
  AfterValue();
}

void JsonWriter::ArrayBegin(int) {
  Open('[');
  _groups.push_back(GroupType::Array);
}

void JsonWriter::ObjectBegin(int) {
  Open('{');
  _groups.push_back(GroupType::Object);
}

void JsonWriter::Open(char bracket) {
  char* t = Begin(1);
  *t = bracket;
  Done(t + 1);
  EmitNewline(Depth() + 1);
}

void JsonWriter::ArrayEnd() {
  if (_groups.empty()) Refuse("Attempted to end an array while not in an array.");
  if (_groups.back() != GroupType::Array) Refuse("Attempted to end an array while inside an object.");
  _groups.pop_back();
  EmitNewline(Depth());
  Raw(']');
  AfterValue();
}

void JsonWriter::ObjectEnd() {
  if (_groups.empty()) Refuse("Attempted to end an object while not in an object.");
  if (_groups.back() != GroupType::Object) Refuse("Attempted to end an object while inside an array.");
  _groups.pop_back();
  EmitNewline(Depth());
  Raw('}');
  AfterValue();
}

void JsonWriter::WriteSerialized(std::string_view json, bool validate) {
  if (!validate) {
    BeforeValue();
    Raw(json);
    AfterValue();
    return;
  }
  ValidateAndWriteString(json);
}

void JsonWriter::ValidateAndWriteString(std::string_view json) {
  const std::string whole(json);
  // Groups opened by this text; a refused text leaves the writer's own nesting as it found it.
  const size_t baseDepth = _groups.size();
  auto fail = [&](std::string_view format, auto... args) {
    _groups.resize(baseDepth);
    Flush();
    throw ArgumentException(Util::StringFormat::Format(format, args..., whole));
  };
  auto isWhite = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };

  size_t firstToken = 0;
  while (firstToken < json.size() && isWhite(json[firstToken])) ++firstToken;
  if (firstToken == json.size()) return;  // nothing to copy, nothing counted
  BeforeValue();

  enum class State { Value, String, Escape, Hex, Number, Literal };
  State state = State::Value;
  bool atValueEnd = false;      // directly after a complete value
  bool afterSeparator = false;  // directly after a colon or a comma
  bool afterQuote = false;      // directly after a closing quote
  bool lastWasComma = false;
  bool lastWasColon = false;
  int hexLeft = 0;
  bool numberDot = false, numberExp = false;
  size_t numberStart = 0;
  // Inside an object every member is a string key, then a colon, then the value.
  bool keyExpected = false;
  bool keyOpen = false;  // the string being copied is a key
  bool colonExpected = false;
  // A number or word where a key belongs; the colon check after it reports it.
  bool badKey = false;
  char numberPrev = 0;
  std::string_view literalRest;

  for (size_t i = 0; i < json.size(); ++i) {
    const char c = json[i];
    switch (state) {
      case State::String:
        if (c == '"') {
          state = State::Value;
          atValueEnd = true;
          afterQuote = true;
          colonExpected = keyOpen;
          keyOpen = false;
        } else if (c == '\\') {
          state = State::Escape;
        } else if (static_cast<unsigned char>(c) < 32) {
          fail("Unescaped control character {0} found in JSON string at index {1}.  String: {2}", c, i);
        } else if (static_cast<unsigned char>(c) >= 0x80) {
          size_t next = i;
          const uint32_t code = JsonString::DecodeUtf8(json, next);
          Raw(code == 0xFFFD && next - i == 1 ? std::string_view("\xEF\xBF\xBD") : json.substr(i, next - i));
          i = next - 1;
          continue;
        }
        Raw(c);
        continue;
      case State::Escape:
        if (JsonString::IsSingleCharacterEscape(c)) {
          state = State::String;
        } else if (c == 'u') {
          state = State::Hex;
          hexLeft = 4;
        } else {
          fail("Unexpected escape sequence \\{0} in JSON string at index {1}.  String: {2}", c, i);
        }
        Raw(c);
        continue;
      case State::Hex:
        if (JsonString::ParseHexDigit(c) < 0) {
          fail("Unexpected character {0} where hex digit expected in serialized JSON string at index {1}.  String: {2}",
               c, i);
        }
        if (--hexLeft == 0) state = State::String;
        Raw(c);
        continue;
      case State::Literal:
        if (literalRest.empty() || c != literalRest.front()) {
          fail("Unexpected token in serialized JSON string at index {0}.  String: {1}", i);
        }
        literalRest.remove_prefix(1);
        Raw(c);
        if (literalRest.empty()) {
          state = State::Value;
          atValueEnd = true;
        }
        continue;
      case State::Number:
        if ((c >= '0' && c <= '9')) {
          numberPrev = c;
          Raw(c);
          continue;
        }
        if (c == '+' || c == '-') {
          if (numberPrev != 'e' && numberPrev != 'E') {
            fail(
                "Serialized json string has {0} not at beginning or immediately after exponent at index {1}.  String: "
                "{2}",
                c, i);
          }
          numberPrev = c;
          Raw(c);
          continue;
        }
        if (c == '.') {
          if (numberDot || numberExp)
            fail("Serialized json string has an unexpected decimal at index {0}.  String: {1}", i);
          numberDot = true;
          numberPrev = c;
          Raw(c);
          continue;
        }
        if (c == 'e' || c == 'E') {
          if (numberExp)
            fail("Serialized JSON string has a number with multiple exponents at index {0}.  String: {1}", i);
          numberExp = true;
          numberPrev = c;
          Raw(c);
          continue;
        }
        if (!(isWhite(c) || c == ',' || c == ']' || c == '}')) {
          fail("Unexpected character {0} in serialized JSON string at index {1}.  String: {2}", c, i);
        }
        if (!JsonValidator::IsNumber(json.substr(numberStart, i - numberStart))) {
          fail("Malformed number in serialized JSON string at index {0}.  String: {1}", numberStart);
        }
        state = State::Value;
        atValueEnd = true;
        break;  // the terminator is handled below
      case State::Value:
        break;
    }

    // Outside strings and numbers.
    if (isWhite(c)) continue;
    if (colonExpected && c != ':') {
      fail("Expected a colon after an object key in serialized JSON string at index {0}.  String: {1}", i);
    }
    if (badKey && c != ':') fail("Expected an object key in serialized JSON string at index {0}.  String: {1}", i);
    badKey = false;
    const bool wasAfterQuote = afterQuote;
    const bool wasAfterSeparator = afterSeparator;
    afterQuote = false;
    afterSeparator = false;
    lastWasComma = false;
    lastWasColon = false;
    switch (c) {
      case '"':
        if (atValueEnd) fail("Unexpected string start in serialized json string at index {0}.  String: {1}", i);
        keyOpen = keyExpected;
        keyExpected = false;
        state = State::String;
        Raw(c);
        break;
      case '[':
      case '{': {
        if (atValueEnd) {
          fail(c == '[' ? "Unexpected array start in serialized JSON string at index {0}.  String: {1}"
                        : "Unexpected object start in serialized JSON string at index {0}.  String: {1}",
               i);
        }
        if (keyExpected) fail("Expected an object key in serialized JSON string at index {0}.  String: {1}", i);
        keyExpected = c == '{';
        // The reader's limit: a copy nests no deeper than it could be read back, and the
        // indentation of a pretty copy stays proportional to the text.
        if (_groups.size() - baseDepth >= static_cast<size_t>(JsonReader::MaxDepth)) {
          fail("Nesting deeper than 512 levels in serialized JSON string at index {0}.  String: {1}", i);
        }
        Raw(c);
        EmitNewline(Depth() + 1);
        _groups.push_back(c == '[' ? GroupType::Array : GroupType::Object);
        break;
      }
      case ']':
      case '}': {
        const GroupType wanted = c == ']' ? GroupType::Array : GroupType::Object;
        if (_groups.empty() || _groups.back() != wanted || wasAfterSeparator) {
          fail(c == ']' ? "Serialized JSON string will unexpectedly terminate an array at index {0}.  String: {1}"
                        : "Serialized JSON string will unexpectedly terminate an object at index {0}.  String: {1}",
               i);
        }
        _groups.pop_back();
        EmitNewline(Depth());
        Raw(c);
        atValueEnd = true;
        keyExpected = false;
        break;
      }
      case ':':
        if (!wasAfterQuote || _groups.empty() || _groups.back() != GroupType::Object) {
          fail("Unexpected colon not after a string terminator for an object key at index {0}.  String: {1}", i);
        }
        Raw(c);
        atValueEnd = false;
        afterSeparator = true;
        lastWasColon = true;
        colonExpected = false;
        break;
      case ',':
        if (!atValueEnd) fail("Unexpected comma in serialized JSON string at index {0}.  String: {1}", i);
        keyExpected = !_groups.empty() && _groups.back() == GroupType::Object;
        Raw(c);
        EmitNewline(Depth());
        atValueEnd = false;
        afterSeparator = true;
        lastWasComma = true;
        break;
      case 'n':
      case 't':
      case 'f':
        if (atValueEnd) fail("Unexpected token in serialized JSON string at index {0}.  String: {1}", i);
        badKey = keyExpected;
        keyExpected = false;
        literalRest = c == 'n' ? "ull" : c == 't' ? "rue" : "alse";
        state = State::Literal;
        Raw(c);
        break;
      default:
        if (c == '-' || (c >= '0' && c <= '9')) {
          if (atValueEnd)
            fail("Unexpected number start {0} in serialized json string at index {1}.  String: {2}", c, i);
          badKey = keyExpected;
          keyExpected = false;
          state = State::Number;
          numberStart = i;
          numberDot = false;
          numberExp = false;
          numberPrev = c;
          Raw(c);
          break;
        }
        fail("Unexpected character '{0}' in serialized JSON string at index {1}.  String: {2}", c, i);
    }
  }
  if (state == State::String || state == State::Escape)
    fail("String unterminated in serialized JSON string.  String: {0}");
  if (state == State::Hex) {
    fail("Unexpected end of string where hex digit is expected in serialized JSON string at index {0}.  String: {1}",
         json.size());
  }
  if (state == State::Number && !JsonValidator::IsNumber(json.substr(numberStart))) {
    fail("Malformed number in serialized JSON string at index {0}.  String: {1}", numberStart);
  }
  if (colonExpected) fail("Expected a colon after an object key in serialized JSON string.  String: {0}");
  if (badKey) fail("Expected an object key in serialized JSON string at index {0}.  String: {1}", json.size());
  if (state == State::Literal)
    fail("Unexpected token in serialized JSON string at index {0}.  String: {1}", json.size());
  if (lastWasComma) fail("Ending comma in serialized JSON string.  String: {0}");
  if (_groups.size() > baseDepth) fail("Unclosed array or object in serialized JSON string.  String: {0}");
  // What follows continues from where the copied text stopped.
  _comma = state == State::Number || atValueEnd;
  _objectKeyWritten = lastWasColon;
  if (_groups.empty()) Flush();
}

}  // namespace Qavix::Core::Json
