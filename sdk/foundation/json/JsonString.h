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
  // Decodes the UTF-8 sequence at `i` and moves `i` past it. A byte that starts no well-formed
  // sequence (a stray continuation, an overlong form, a surrogate, past U+10FFFF, cut short) gives
  // U+FFFD and moves `i` by one byte.
  static uint32_t DecodeUtf8(std::string_view s, size_t& i);

 private:
  int ComputeHash() const;

  std::string_view _base;
  int _offset = 0;
  int _escapedLength = 0;
  bool _hasEscapes = false;
  mutable int _length = -1;
  mutable int _hash = 0;
};

}  // namespace Qavix::Core::Json
