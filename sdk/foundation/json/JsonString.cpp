/*
 * Gives access to the characters between the quotes of a JSON string and decodes them when asked.
 * The constructor notes whether the range holds a backslash; if not, the methods work on the raw
 * bytes without decoding. Otherwise AppendTo copies plain runs and hands each escape to
 * ReadCharAt, and ToString, Length, Equals and the hash build on that. Length and hash are kept
 * after their first computation.
 */
#include "sdk/foundation/json/JsonString.h"

#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/text/Utf8Writer.h"
#include "sdk/foundation/util/SystemExceptions.h"

namespace Qavix::Core::Json {
using Engine::Text::AppendUtf8;

// The offset counts from the start of s, and the range must lie inside s, because memchr reads it
// unchecked.
JsonString::JsonString(std::string_view s, int offset, int escapedLength)
    : _base(s), _offset(offset), _escapedLength(escapedLength) {
  _hasEscapes = std::memchr(s.data() + offset, '\\', static_cast<size_t>(escapedLength)) != nullptr;
}

// The letter u is left out because its escape needs four hex digits after it.
bool JsonString::IsSingleCharacterEscape(char c) {
  switch (c) {
    case '"':
    case '\\':
    case '/':
    case 'b':
    case 'f':
    case 'n':
    case 'r':
    case 't':
      return true;
    default:
      return false;
  }
}

// Sixteen bytes at a time where the processor has the instructions for it, then eight, then one.
size_t JsonString::FindQuoteOrBackslash(const char* data, size_t p, size_t size) {
#if defined(__SSE2__)
  const __m128i quote = _mm_set1_epi8('"');
  const __m128i backslash = _mm_set1_epi8('\\');
  // Bit n of the mask stands for byte p + n, so a lowest set bit of 3 means a match at p + 3. The
  // loop condition keeps the 16-byte load inside the text.
  while (p + 16 <= size) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + p));
    const int mask = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(chunk, quote), _mm_cmpeq_epi8(chunk, backslash)));
    if (mask != 0) return p + static_cast<size_t>(__builtin_ctz(static_cast<unsigned>(mask)));
    p += 16;
  }
#endif
  constexpr uint64_t ones = 0x0101010101010101ull;
  constexpr uint64_t highs = 0x8080808080808080ull;
  while (p + 8 <= size) {
    uint64_t word;
    std::memcpy(&word, data + p, sizeof word);
    // The xor turns a matching byte into zero, and subtracting one from a zero byte sets its high
    // bit; the and with the complement drops bytes whose high bit was already set.
    const uint64_t quotes = word ^ (ones * '"');
    const uint64_t slashes = word ^ (ones * '\\');
    // The lowest byte flagged is the first match; flags above it may be false.
    const uint64_t found = (((quotes - ones) & ~quotes) | ((slashes - ones) & ~slashes)) & highs;
    // With the lowest byte first in memory, a match in byte 2 sets bit 23, and 23 / 8 gives 2.
    if (found != 0) return p + static_cast<size_t>(__builtin_ctzll(found) / 8);
    p += 8;
  }
  while (p < size && data[p] != '"' && data[p] != '\\') ++p;
  // When neither character is found the result equals size, so it must be compared with size
  // before it is used as an index.
  return p;
}

int JsonString::ParseHexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Decodes the one byte or escape at the position, appends it as UTF-8 and moves the position past
// it: 1 for a plain byte, 2 for a short escape, 6 for a unit and 12 for a surrogate pair. Bytes of
// a multi-byte character pass through one per call.
void JsonString::ReadCharAt(int& position, std::string& out) const {
  const int end = _offset + _escapedLength;
  auto at = [&](int i) -> char {
    if (i < 0 || i >= static_cast<int>(_base.size())) throw IndexOutOfRangeException();
    return _base[static_cast<size_t>(i)];
  };
  char c = at(position);
  if (c != '\\') {
    out += c;
    ++position;
    return;
  }
  int escapeAt = position + 1;
  char e = at(escapeAt);
  switch (e) {
    case '"':
    case '/':
    case '\\':
      out += e;
      position += 2;
      return;
    case 'b':
      out += '\b';
      position += 2;
      return;
    case 'f':
      out += '\f';
      position += 2;
      return;
    case 'n':
      out += '\n';
      position += 2;
      return;
    case 'r':
      out += '\r';
      position += 2;
      return;
    case 't':
      out += '\t';
      position += 2;
      return;
    case 'u':
      break;
    default:
      throw ArgumentException("Invalid escape sequence '" + std::string(1, e) + "' at pos " + std::to_string(escapeAt) +
                              ".  String: " + std::string(_base));
  }
  auto readUnit = [&](int at4) -> uint32_t {
    uint32_t unit = 0;
    for (int i = 0; i < 4; ++i) {
      int digit = ParseHexDigit(at(at4 + i));
      // The accessor checks only against the whole text, so the digits are also held to the end of
      // this string.
      if (digit < 0 || at4 + i >= end) {
        throw ArgumentException("Invalid hex character at position " + std::to_string(at4 + i) +
                                ".  String: " + std::string(_base));
      }
      unit = unit * 16 + static_cast<uint32_t>(digit);
    }
    return unit;
  };
  uint32_t unit = readUnit(position + 2);
  position += 6;
  if (unit >= 0xD800 && unit <= 0xDBFF) {
    // A high surrogate joins with a directly following escaped low surrogate.
    if (position + 6 <= end && _base[static_cast<size_t>(position)] == '\\' &&
        _base[static_cast<size_t>(position) + 1] == 'u') {
      // The digits are tested before readUnit, which would throw on a bad one. A malformed second
      // escape is left in place and raises its error when decoding reaches it.
      bool allHex = true;
      for (int i = 0; i < 4; ++i) allHex = allHex && ParseHexDigit(_base[static_cast<size_t>(position + 2 + i)]) >= 0;
      if (allHex) {
        uint32_t low = readUnit(position + 2);
        if (low >= 0xDC00 && low <= 0xDFFF) {
          position += 6;
          // For D83D and DE00 this is 0x10000 + 0xF400 + 0x200, which is U+1F600.
          AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
          return;
        }
      }
    }
    AppendUtf8(out, 0xFFFD);
    return;
  }
  if (unit >= 0xDC00 && unit <= 0xDFFF) {
    AppendUtf8(out, 0xFFFD);
    return;
  }
  AppendUtf8(out, unit);
}

// Appends after what out already holds. If an escape is bad, the exception leaves the part decoded
// so far in out.
void JsonString::AppendTo(std::string& out) const {
  if (!_hasEscapes) {
    out += Raw();
    return;
  }
  int position = _offset;
  const int end = _offset + _escapedLength;
  while (position < end) {
    const char* start = _base.data() + position;
    const void* slash = std::memchr(start, '\\', static_cast<size_t>(end - position));
    int plain = slash ? static_cast<int>(static_cast<const char*>(slash) - start) : end - position;
    out.append(start, static_cast<size_t>(plain));
    position += plain;
    // A run that stops before the end stops at a backslash, so this call meets an escape.
    if (position < end) ReadCharAt(position, out);
  }
}

std::string JsonString::ToString() const {
  if (!_hasEscapes) return std::string(Raw());
  std::string out;
  // Decoding never lengthens the text: six characters become at most three bytes and a pair of
  // twelve becomes four, so this room is enough.
  out.reserve(static_cast<size_t>(_escapedLength));
  AppendTo(out);
  return out;
}

int JsonString::Length() const {
  if (_length < 0) _length = _hasEscapes ? static_cast<int>(ToString().size()) : _escapedLength;
  return _length;
}

bool JsonString::Equals(std::string_view text) const {
  if (!_hasEscapes) return Raw() == text;
  return ToString() == text;
}

bool JsonString::Equals(const JsonString& other) const {
  if (!_hasEscapes && !other._hasEscapes) return Raw() == other.Raw();
  return ToString() == other.ToString();
}

// Hashes the decoded bytes so that equal strings hash alike however they were escaped; a plain A
// gives 1 * 33 + 65 = 98. The sum wraps in 32 bits.
int JsonString::ComputeHash() const {
  uint32_t hash = 1;
  auto add = [&](std::string_view bytes) {
    for (char c : bytes) hash = hash * 33 + static_cast<unsigned char>(c);
  };
  if (_hasEscapes) {
    add(ToString());
  } else {
    add(Raw());
  }
  int result = static_cast<int>(hash);
  // Zero marks a hash not yet computed in GetHashCode, so a real zero becomes 1.
  return result == 0 ? 1 : result;
}

int JsonString::GetHashCode() const {
  if (_hash == 0) _hash = ComputeHash();
  return _hash;
}

}  // namespace Qavix::Core::Json
