#pragma once

// A string of a JSON text, kept as a slice of the source and decoded only when asked.
//
// Texts are UTF-8 throughout: positions are byte offsets, `\uXXXX` escapes decode to UTF-8 (a surrogate
// pair joins into one code point, a lone surrogate becomes U+FFFD), and Length counts decoded bytes.
// The slice refers to the reader's text, which must outlive it.

#include <cstdint>
#include <string>
#include <string_view>

namespace Qavix::Core::Json {

class JsonString {
 public:
  JsonString() = default;
  explicit JsonString(std::string_view s) : JsonString(s, 0, static_cast<int>(s.size())) {}
  JsonString(std::string_view s, int offset, int escapedLength);
  // For a reader that has just scanned the stretch and knows whether it holds a backslash.
  JsonString(std::string_view s, int offset, int escapedLength, bool hasEscapes)
      : _base(s), _offset(offset), _escapedLength(escapedLength), _hasEscapes(hasEscapes) {}

  std::string_view BaseString() const { return _base; }
  int Offset() const { return _offset; }
  int EscapedLength() const { return _escapedLength; }
  std::string_view Raw() const {
    return _base.substr(static_cast<size_t>(_offset), static_cast<size_t>(_escapedLength));
  }

  int Length() const;
  bool IsEmpty() const { return _escapedLength == 0; }

  // Decodes the character or escape at `position` (a raw index), appends its UTF-8 bytes to `out` and
  // moves `position` past it. Invalid escapes raise ArgumentException with the text's own messages.
  void ReadCharAt(int& position, std::string& out) const;

  std::string ToString() const;
  void AppendTo(std::string& out) const;

  bool Equals(std::string_view text) const;
  bool Equals(const JsonString& other) const;
  friend bool operator==(const JsonString& a, const JsonString& b) { return a.Equals(b); }
  friend bool operator==(const JsonString& a, std::string_view b) { return a.Equals(b); }
  friend bool operator==(std::string_view a, const JsonString& b) { return b.Equals(a); }

  int GetHashCode() const;
  static int ParseHexDigit(char c);
  // The letter after a backslash of a one-character escape: " \ / b f n r t.
  static bool IsSingleCharacterEscape(char c);
  // Decodes the UTF-8 sequence at `i` and moves `i` past it. A byte that starts no well-formed
  // sequence (a stray continuation, an overlong form, a surrogate, past U+10FFFF, cut short) gives
  // U+FFFD and moves `i` by one byte.
  static uint32_t DecodeUtf8(std::string_view s, size_t& i);
  // The first double quote or backslash in data[from, size), or size when there is none.
  static size_t FindQuoteOrBackslash(const char* data, size_t from, size_t size);

 private:
  int ComputeHash() const;

  std::string_view _base;
  int _offset = 0;
  int _escapedLength = 0;
  bool _hasEscapes = false;
  mutable int _length = -1;
  mutable int _hash = 0;
};

// Inline: the writers call it for every non-ASCII character.
inline uint32_t JsonString::DecodeUtf8(std::string_view s, size_t& i) {
  auto b0 = static_cast<unsigned char>(s[i]);
  auto cont = [&](size_t k) -> int {
    if (i + k >= s.size()) return -1;
    auto b = static_cast<unsigned char>(s[i + k]);
    return (b & 0xC0) == 0x80 ? (b & 0x3F) : -1;
  };
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    int c1 = cont(1);
    if (c1 >= 0) {
      i += 2;
      return ((b0 & 0x1Fu) << 6) | static_cast<uint32_t>(c1);
    }
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    int c1 = cont(1), c2 = cont(2);
    if (c1 >= 0 && c2 >= 0) {
      uint32_t cp = ((b0 & 0x0Fu) << 12) | (static_cast<uint32_t>(c1) << 6) | static_cast<uint32_t>(c2);
      if (cp >= 0x800 && (cp < 0xD800 || cp > 0xDFFF)) {
        i += 3;
        return cp;
      }
    }
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    int c1 = cont(1), c2 = cont(2), c3 = cont(3);
    if (c1 >= 0 && c2 >= 0 && c3 >= 0) {
      uint32_t cp = ((b0 & 0x07u) << 18) | (static_cast<uint32_t>(c1) << 12) | (static_cast<uint32_t>(c2) << 6) |
                    static_cast<uint32_t>(c3);
      if (cp >= 0x10000 && cp <= 0x10FFFF) {
        i += 4;
        return cp;
      }
    }
  }
  i += 1;
  return 0xFFFD;
}

}  // namespace Qavix::Core::Json
