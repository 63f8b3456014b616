#include "sdk/foundation/json/JsonValidator.h"

#include <cstddef>
#include <cstdint>

#include "sdk/foundation/json/JsonReader.h"
#include "sdk/foundation/json/JsonString.h"

namespace Qavix::Core::Json {
namespace {

class Checker {
 public:
  explicit Checker(std::string_view text) : _text(text) {}

  bool Document() {
    SkipWhite();
    if (!Value(0)) return false;
    SkipWhite();
    return _at == _text.size();
  }

  bool WholeNumber() { return Number() && _at == _text.size(); }

  bool Members() {
    SkipWhite();
    if (_at == _text.size()) return true;
    if (!MemberList(1)) return false;
    return _at == _text.size();
  }

 private:
  bool AtEnd() const { return _at >= _text.size(); }
  char Peek() const { return AtEnd() ? '\0' : _text[_at]; }

  void SkipWhite() {
    while (!AtEnd()) {
      const char c = _text[_at];
      if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return;
      ++_at;
    }
  }

  // `depth` counts the groups around the value; a group opened at 512 would be the 513th level.
  bool Value(int depth) {
    const char c = Peek();
    if ((c == '{' || c == '[') && depth >= JsonReader::MaxDepth) return false;
    switch (c) {
      case '{':
        ++_at;
        SkipWhite();
        if (Peek() == '}') {
          ++_at;
          return true;
        }
        return MemberList(depth + 1) && Close('}');
      case '[':
        ++_at;
        SkipWhite();
        if (Peek() == ']') {
          ++_at;
          return true;
        }
        for (;;) {
          SkipWhite();
          if (!Value(depth + 1)) return false;
          SkipWhite();
          if (Peek() != ',') break;
          ++_at;
        }
        return Close(']');
      case '"':
        return String();
      case 't':
        return Word("true");
      case 'f':
        return Word("false");
      case 'n':
        return Word("null");
      default:
        return Number();
    }
  }

  // `"key": value` pairs separated by commas, up to (not including) the closing brace or the end.
  bool MemberList(int depth) {
    for (;;) {
      SkipWhite();
      if (Peek() != '"' || !String()) return false;
      SkipWhite();
      if (Peek() != ':') return false;
      ++_at;
      SkipWhite();
      if (!Value(depth)) return false;
      SkipWhite();
      if (Peek() != ',') return true;
      ++_at;
    }
  }

  bool Close(char c) {
    if (Peek() != c) return false;
    ++_at;
    return true;
  }

  bool Word(std::string_view word) {
    if (_text.substr(_at, word.size()) != word) return false;
    _at += word.size();
    return true;
  }

  bool Digits() {
    const std::size_t start = _at;
    while (!AtEnd() && _text[_at] >= '0' && _text[_at] <= '9') ++_at;
    return _at > start;
  }

  bool Number() {
    if (Peek() == '-') ++_at;
    if (Peek() == '0') {
      ++_at;
    } else if (Peek() < '1' || Peek() > '9' || !Digits()) {
      return false;
    }
    if (Peek() == '.') {
      ++_at;
      if (!Digits()) return false;
    }
    if (Peek() == 'e' || Peek() == 'E') {
      ++_at;
      if (Peek() == '+' || Peek() == '-') ++_at;
      if (!Digits()) return false;
    }
    return true;
  }

  bool String() {
    ++_at;  // the opening quote
    while (!AtEnd()) {
      const auto c = static_cast<unsigned char>(_text[_at]);
      if (c == '"') {
        ++_at;
        return true;
      }
      if (c < 0x20) return false;
      if (c == '\\') {
        ++_at;
        if (!Escape()) return false;
        continue;
      }
      if (c >= 0x80) {
        std::size_t next = _at;
        // A real U+FFFD takes three bytes; one byte for U+FFFD means the bytes were not UTF-8.
        if (JsonString::DecodeUtf8(_text, next) == 0xFFFD && next - _at == 1) return false;
        _at = next;
        continue;
      }
      ++_at;
    }
    return false;
  }

  bool Escape() {
    if (JsonString::IsSingleCharacterEscape(Peek())) {
      ++_at;
      return true;
    }
    if (Peek() != 'u') return false;
    ++_at;
    for (int i = 0; i < 4; ++i, ++_at) {
      if (AtEnd() || JsonString::ParseHexDigit(_text[_at]) < 0) return false;
    }
    return true;
  }

  std::string_view _text;
  std::size_t _at = 0;
};

}  // namespace

bool JsonValidator::IsValid(std::string_view text) {
  return Checker(text).Document();
}

bool JsonValidator::IsValidMembers(std::string_view members) {
  return Checker(members).Members();
}

bool JsonValidator::IsNumber(std::string_view text) {
  return Checker(text).WholeNumber();
}

}  // namespace Qavix::Core::Json
