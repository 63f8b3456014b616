#include "sdk/foundation/json/JsonWriter.h"

#include <charconv>

#include "sdk/foundation/json/JsonReader.h"
#include "sdk/foundation/json/JsonString.h"
#include "sdk/foundation/json/JsonValidator.h"
#include "sdk/foundation/results/Preconditions.h"
#include "sdk/foundation/util/NumberText.h"
#include "sdk/foundation/util/StringFormat.h"
#include "sdk/foundation/util/SystemExceptions.h"

namespace Qavix::Core::Json {
namespace {

constexpr char kUpperHex[] = "0123456789ABCDEF";

void AppendControl(std::string& out, unsigned code) {
  out += "\\u";
  out += kUpperHex[(code >> 12) & 0xF];
  out += kUpperHex[(code >> 8) & 0xF];
  out += kUpperHex[(code >> 4) & 0xF];
  out += kUpperHex[code & 0xF];
}

// Copies the UTF-8 sequence at `i` and returns the index after it. U+0080..U+009F are control
// characters and are escaped; bytes that are not well-formed UTF-8 become U+FFFD, so the output is
// always valid UTF-8 whatever the caller's text holds.
size_t AppendUtf8Sequence(std::string& out, std::string_view text, size_t i) {
  size_t next = i;
  const uint32_t code = JsonString::DecodeUtf8(text, next);
  if (code >= 0x80 && code <= 0x9F) {
    AppendControl(out, code);
  } else if (code == 0xFFFD && next - i == 1) {
    out += "\xEF\xBF\xBD";
  } else {
    out.append(text.data() + i, next - i);
  }
  return next;
}

}  // namespace

JsonWriter::JsonWriter(std::string* writer, bool prettyPrint) : _writer(writer), _prettyPrint(prettyPrint) {
  Preconditions::NotNull(writer, "writer");
  _groups.reserve(10);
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

void JsonWriter::BeforeValue() {
  if (!_groups.empty() && _groups.back() == GroupType::Object && !_objectKeyWritten) {
    throw InvalidOperationException("Attempted to write a value when an object key was expected.");
  }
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
  BeforeValue();
  char buffer[24];
  auto res = std::to_chars(buffer, buffer + sizeof buffer, value);
  Raw(std::string_view(buffer, static_cast<size_t>(res.ptr - buffer)));
  AfterValue();
}

void JsonWriter::WriteFloat(float value) {
  BeforeValue();
  Raw(Util::NumberText::FormatFloat(value));
  AfterValue();
}

void JsonWriter::WriteDouble(double value) {
  BeforeValue();
  Raw(Util::NumberText::FormatStoredDouble(value));
  AfterValue();
}

void JsonWriter::WriteStringEscaped(std::string& out, std::string_view text) {
  out += '"';
  size_t i = 0;
  const size_t n = text.size();
  while (i < n) {
    size_t run = i;
    while (run < n) {
      auto c = static_cast<unsigned char>(text[run]);
      if (c < 0x20 || c == '"' || c == '\\' || c >= 0x7F) break;
      ++run;
    }
    out.append(text.data() + i, run - i);
    i = run;
    if (i >= n) break;
    auto c = static_cast<unsigned char>(text[i]);
    switch (c) {
      case '\b':
        out += "\\b";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\r':
        out += "\\r";
        break;
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      default:
        if (c >= 0x80) {
          i = AppendUtf8Sequence(out, text, i);
          continue;
        }
        AppendControl(out, c);
        break;
    }
    ++i;
  }
  out += '"';
}

void JsonWriter::WriteText(std::optional<std::string_view> value) {
  if (!value) {
    WriteNull();
    return;
  }
  BeforeValue();
  if (_writer != nullptr) WriteStringEscaped(*_writer, *value);
  AfterValue();
}

void JsonWriter::ObjectKey(std::optional<std::string_view> key) {
  if (!Preconditions::NotNull(key ? key->data() : nullptr, "key")) key = std::string_view();
  _objectKeyWritten = true;
  BeforeValue();
  if (_writer != nullptr) WriteStringEscaped(*_writer, *key);
  Raw(':');
}

void JsonWriter::ArrayBegin(int) {
  BeforeValue();
  Raw('[');
  EmitNewline(Depth() + 1);
  _groups.push_back(GroupType::Array);
}

void JsonWriter::ObjectBegin(int) {
  BeforeValue();
  Raw('{');
  EmitNewline(Depth() + 1);
  _groups.push_back(GroupType::Object);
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
