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
constexpr size_t kInitialCapacity = 256;
constexpr size_t kShortPiece = 64;

constexpr const std::array<bool, 256>& kPlain = JsonPlainBytes::Table;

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
  // A body or a record is a few hundred bytes: room for one up front instead of growing four times.
  if (Preconditions::NotNull(writer, "writer") && writer->capacity() < kInitialCapacity) {
    writer->reserve(kInitialCapacity);
  }
}

void JsonWriter::Raw(std::string_view text) {
  if (_writer != nullptr) _writer->append(text);
}

void JsonWriter::Raw(char c) {
  if (_writer != nullptr) _writer->push_back(c);
}

void JsonWriter::EmitNewline(int indent) {
  if (!_prettyPrint || _writer == nullptr) return;
  _writer->push_back('\n');
  for (int i = 0; i < indent; ++i) _writer->append(_tabString);
}

void JsonWriter::CheckValueAllowed() const {
  if (!_groups.empty() && _groups.back() == GroupType::Object && !_objectKeyWritten) {
    throw InvalidOperationException("Attempted to write a value when an object key was expected.");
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

void JsonWriter::AfterValue() {
  _objectKeyWritten = false;
  _comma = true;
}

char* JsonWriter::StartPiece(char* text) {
  CheckValueAllowed();
  if (_comma) *text++ = ',';
  _comma = false;
  return text;
}

void JsonWriter::EndPiece(const char* text, const char* end) {
  if (_writer != nullptr) _writer->append(text, static_cast<size_t>(end - text));
}

bool JsonWriter::CopyPlain(char*& at, std::string_view text) {
  if (text.size() > kShortPiece) return false;
  char* t = at;
  for (char c : text) {
    if (!kPlain[static_cast<unsigned char>(c)]) return false;
    *t++ = c;
  }
  at = t;
  return true;
}

void JsonWriter::WriteNull() {
  BeforeValue();
  Raw("null");
  AfterValue();
}

void JsonWriter::WriteBool(bool value) {
  BeforeValue();
  Raw(value ? "true" : "false");
  AfterValue();
}

void JsonWriter::WriteInt(int32_t value) {
  WriteLong(value);
}

void JsonWriter::WriteLong(int64_t value) {
  if (_prettyPrint) {
    BeforeValue();
    if (_writer != nullptr) JsonNumberText::AppendLong(*_writer, value);
  } else {
    char text[JsonNumberText::MaxLength + 1];
    EndPiece(text, JsonNumberText::WriteLong(StartPiece(text), value));
  }
  AfterValue();
}

void JsonWriter::WriteFloat(float value) {
  if (_prettyPrint) {
    BeforeValue();
    if (_writer != nullptr) JsonNumberText::AppendFloat(*_writer, value);
  } else {
    char text[JsonNumberText::MaxLength + 1];
    EndPiece(text, JsonNumberText::WriteFloat(StartPiece(text), value));
  }
  AfterValue();
}

void JsonWriter::WriteDouble(double value) {
  if (_prettyPrint) {
    BeforeValue();
    if (_writer != nullptr) JsonNumberText::AppendDouble(*_writer, value);
  } else {
    char text[JsonNumberText::MaxLength + 1];
    EndPiece(text, JsonNumberText::WriteDouble(StartPiece(text), value));
  }
  AfterValue();
}

void JsonWriter::WriteStringEscaped(std::string& out, std::string_view text) {
  // Written through a block of its own, appended whenever it may not take the next character's
  // longest form (six characters).
  char block[512];
  constexpr size_t kRoom = sizeof block - 8;
  size_t used = 0;
  block[used++] = '"';
  size_t i = 0;
  const size_t n = text.size();
  while (i < n) {
    if (used >= kRoom) {
      out.append(block, used);
      used = 0;
    }
    // Plain runs as far as the block has room.
    const size_t run = JsonPlainBytes::CopyRun(block + used, text.substr(i, std::min(n - i, kRoom - used)));
    used += run;
    i += run;
    if (i >= n) break;
    const auto c = static_cast<unsigned char>(text[i]);
    if (kPlain[c]) continue;  // the block is full
    char escape = 0;
    switch (c) {
      case '\b':
        escape = 'b';
        break;
      case '\t':
        escape = 't';
        break;
      case '\n':
        escape = 'n';
        break;
      case '\f':
        escape = 'f';
        break;
      case '\r':
        escape = 'r';
        break;
      case '"':
        escape = '"';
        break;
      case '\\':
        escape = '\\';
        break;
      default:
        break;
    }
    if (escape != 0) {
      block[used++] = '\\';
      block[used++] = escape;
      ++i;
      continue;
    }
    if (c < 0x80) {
      used = static_cast<size_t>(WriteControl(block + used, c) - block);
      ++i;
      continue;
    }
    // U+0080..U+009F are control characters and are escaped; bytes that are not well-formed UTF-8
    // become U+FFFD, so the output is always valid UTF-8 whatever the caller's text holds.
    size_t next = i;
    const uint32_t code = JsonString::DecodeUtf8(text, next);
    if (code >= 0x80 && code <= 0x9F) {
      used = static_cast<size_t>(WriteControl(block + used, code) - block);
    } else if (code == 0xFFFD && next - i == 1) {
      std::memcpy(block + used, "\xEF\xBF\xBD", 3);
      used += 3;
    } else {
      std::memcpy(block + used, text.data() + i, next - i);
      used += next - i;
    }
    i = next;
  }
  block[used++] = '"';
  out.append(block, used);
}

void JsonWriter::WriteText(std::optional<std::string_view> value) {
  if (!value) {
    WriteNull();
    return;
  }
  Text(*value);
}

void JsonWriter::Text(std::string_view value) {
  // A short plain text goes down in one piece with its comma and quotes.
  if (!_prettyPrint && value.size() <= kShortPiece) {
    char text[kShortPiece + 3];
    char* t = StartPiece(text);
    char* afterComma = t;
    *t++ = '"';
    if (CopyPlain(t, value)) {
      *t++ = '"';
      EndPiece(text, t);
      AfterValue();
      return;
    }
    EndPiece(text, afterComma);
  } else {
    BeforeValue();
  }
  if (_writer != nullptr) WriteStringEscaped(*_writer, value);
  AfterValue();
}

void JsonWriter::ObjectKey(std::optional<std::string_view> key) {
  if (!Preconditions::NotNull(key ? key->data() : nullptr, "key")) key = std::string_view();
  Key(*key);
}

void JsonWriter::Key(std::string_view key) {
  _objectKeyWritten = true;
  if (!_prettyPrint && key.size() <= kShortPiece) {
    char text[kShortPiece + 4];
    char* t = StartPiece(text);
    char* afterComma = t;
    *t++ = '"';
    if (CopyPlain(t, key)) {
      *t++ = '"';
      *t++ = ':';
      EndPiece(text, t);
      return;
    }
    EndPiece(text, afterComma);
  } else {
    BeforeValue();
  }
  if (_writer != nullptr) WriteStringEscaped(*_writer, key);
  Raw(':');
}

void JsonWriter::PutText(std::string_view key, std::string_view value) {
  _objectKeyWritten = true;
  if (!_prettyPrint && key.size() <= kShortPiece && value.size() <= kShortPiece) {
    char text[2 * kShortPiece + 6];
    char* t = StartPiece(text);
    char* afterComma = t;
    *t++ = '"';
    if (CopyPlain(t, key)) {
      *t++ = '"';
      *t++ = ':';
      *t++ = '"';
      if (CopyPlain(t, value)) {
        *t++ = '"';
        EndPiece(text, t);
        AfterValue();
        return;
      }
    }
    // Written the long way from the comma on.
    _comma = afterComma != text;
  }
  Key(key);
  Text(value);
}

void JsonWriter::PutLong(std::string_view key, int64_t value) {
  _objectKeyWritten = true;
  if (!_prettyPrint && key.size() <= kShortPiece) {
    char text[kShortPiece + 4 + JsonNumberText::MaxLength];
    char* t = StartPiece(text);
    char* afterComma = t;
    *t++ = '"';
    if (CopyPlain(t, key)) {
      *t++ = '"';
      *t++ = ':';
      EndPiece(text, JsonNumberText::WriteLong(t, value));
      AfterValue();
      return;
    }
    _comma = afterComma != text;
  }
  Key(key);
  WriteLong(value);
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
  if (_prettyPrint) {
    BeforeValue();
    Raw(bracket);
    EmitNewline(Depth() + 1);
  } else {
    char text[2];
    char* t = StartPiece(text);
    *t++ = bracket;
    EndPiece(text, t);
  }
}

void JsonWriter::ArrayEnd() {
  if (_groups.empty()) throw InvalidOperationException("Attempted to end an array while not in an array.");
  if (_groups.back() != GroupType::Array)
    throw InvalidOperationException("Attempted to end an array while inside an object.");
  _groups.pop_back();
  EmitNewline(Depth());
  Raw(']');
  AfterValue();
}

void JsonWriter::ObjectEnd() {
  if (_groups.empty()) throw InvalidOperationException("Attempted to end an object while not in an object.");
  if (_groups.back() != GroupType::Object)
    throw InvalidOperationException("Attempted to end an object while inside an array.");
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
}

}  // namespace Qavix::Core::Json
