/*
 * Walks a JsonValue tree recursively and writes it as JSON text. WriteValue picks the form by
 * kind, and WriteObject and WriteArray call it again for what they hold. Each piece follows one
 * protocol: Room gives a pointer with space for the largest form of the piece, the piece is
 * written there, and Commit takes its end before Room is called again. WriteString shares the
 * escaping helpers but writes straight to a string, without the block.
 */
#include "sdk/foundation/json/JsonSerializer.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "sdk/foundation/json/JsonNumberText.h"
#include "sdk/foundation/json/JsonPlainBytes.h"
#include "sdk/foundation/json/JsonString.h"

namespace Qavix::Core::Json {
namespace {

constexpr char kHex[] = "0123456789abcdef";

constexpr const std::array<bool, 256>& kPlain = JsonPlainBytes::Table;

char* WriteUnit(char* t, uint32_t unit) {
  t[0] = '\\';
  t[1] = 'u';
  t[2] = kHex[(unit >> 12) & 0xF];
  t[3] = kHex[(unit >> 8) & 0xF];
  t[4] = kHex[(unit >> 4) & 0xF];
  t[5] = kHex[unit & 0xF];
  return t + 6;
}

// Writes the escaped string at `t` (room for six characters a byte and two quotes) and returns its end.
char* WriteEscaped(char* t, std::string_view text) {
  *t++ = '"';
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  const size_t size = text.size();
  size_t i = 0;
  while (i < size) {
    // The run is empty when two bytes that need escaping stand side by side. The break below keeps
    // bytes[i] from being read past the end when the run finishes the text.
    const size_t run = JsonPlainBytes::CopyRun(t, text.substr(i));
    t += run;
    i += run;
    if (i >= size) break;
    const unsigned char c = bytes[i];
    char escape = 0;
    switch (c) {
      case '"':
        escape = '"';
        break;
      case '\\':
        escape = '\\';
        break;
      case '\b':
        escape = 'b';
        break;
      case '\f':
        escape = 'f';
        break;
      case '\n':
        escape = 'n';
        break;
      case '\r':
        escape = 'r';
        break;
      case '\t':
        escape = 't';
        break;
      default:
        break;
    }
    if (escape != 0) {
      *t++ = '\\';
      *t++ = escape;
      ++i;
      continue;
    }
    if (c < 0x80) {
      t = WriteUnit(t, c);
      ++i;
      continue;
    }
    // Two or three bytes take one escape of six characters, four bytes two.
    uint32_t cp = JsonString::DecodeUtf8(text, i);
    // JSON escapes hold 16 bits, so a larger code point is split into a surrogate pair. U+1F600
    // leaves 0xF600, whose upper ten bits give 0xD83D and lower ten 0xDE00.
    if (cp >= 0x10000) {
      cp -= 0x10000;
      t = WriteUnit(t, 0xD800 + (cp >> 10));
      t = WriteUnit(t, 0xDC00 + (cp & 0x3FF));
    } else {
      t = WriteUnit(t, cp);
    }
  }
  *t++ = '"';
  return t;
}

// Room for the escaped string: six characters a byte at most, counted exactly for a long string, so
// that one long text does not grow the output far past what it takes.
size_t MostEscaped(std::string_view text) {
  constexpr size_t kCountedFrom = 1024;
  // A text of 1023 bytes asks for 6140 characters, which an empty block still holds, so just the
  // counted strings can be too long for it.
  if (text.size() < kCountedFrom) return text.size() * 6 + 2;
  size_t length = 2;
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      // These classes must match the switch in WriteEscaped: a byte counted too low here would let
      // the writer run past its room.
      length += kPlain[c]                                                                                  ? 1
                : (c == '"' || c == '\\' || c == '\b' || c == '\f' || c == '\n' || c == '\r' || c == '\t') ? 2
                                                                                                           : 6;
      ++i;
    } else {
      // DecodeUtf8 moves i past the sequence, so this branch has no step of its own.
      length += JsonString::DecodeUtf8(text, i) >= 0x10000 ? 12 : 6;
    }
  }
  return length;
}

}  // namespace

// Grows the output to the upper bound, then cuts it back to what was written: a two-byte text
// reserves 14 characters, and if it is a letter and a newline it keeps 5. The text must not point
// into out, because the first resize may move the buffer.
void JsonSerializer::WriteString(std::string& out, std::string_view text) {
  const size_t start = out.size();
  out.resize(start + MostEscaped(text));
  out.resize(static_cast<size_t>(WriteEscaped(out.data() + start, text) - out.data()));
}

// Empties the block into the output first, which keeps the pieces in order. The pointer returned
// for an oversized piece lies inside _out, so nothing else may touch _out until Commit.
char* JsonSerializer::Flush(size_t count) {
  _out.append(_block, _used);
  _used = 0;
  if (count <= kBlock) return _block;
  const size_t start = _out.size();
  _out.resize(start + count);
  _direct = true;
  return _out.data() + start;
}

// Cuts off the reserved characters the piece did not use; the block is still empty, so the next
// piece starts at its beginning.
void JsonSerializer::EndDirect(char* end) {
  _out.resize(static_cast<size_t>(end - _out.data()));
  _direct = false;
}

void JsonSerializer::Put(std::string_view text) {
  char* at = Room(text.size());
  std::memcpy(at, text.data(), text.size());
  Commit(at + text.size());
}

void JsonSerializer::NewLine() {
  char* at = Room(1 + static_cast<size_t>(_depth));
  *at = '\n';
  std::memset(at + 1, '\t', static_cast<size_t>(_depth));
  Commit(at + 1 + _depth);
}

void JsonSerializer::Write(const JsonValue& value) {
  _used = 0;
  WriteValue(value);
  // The last pieces are still in the block when the walk ends, and without this append they would
  // be missing from the output.
  _out.append(_block, _used);
  _used = 0;
}

void JsonSerializer::WriteValue(const JsonValue& value) {
  switch (value.GetKind()) {
    case JsonValue::Kind::Null:
      Put("null");
      return;
    case JsonValue::Kind::Bool:
      Put(*value.AsBool() ? "true" : "false");
      return;
    case JsonValue::Kind::Long: {
      char* at = Room(JsonNumberText::MaxLength);
      Commit(JsonNumberText::WriteLong(at, *value.AsLong()));
      return;
    }
    case JsonValue::Kind::Double: {
      char* at = Room(JsonNumberText::MaxLength);
      // A single is narrowed back first: 0.1f held as a double is 0.10000000149011612, and
      // WriteFloat should work from the float itself.
      Commit(value.IsSingle() ? JsonNumberText::WriteFloat(at, static_cast<float>(*value.AsDouble()))
                              : JsonNumberText::WriteDouble(at, *value.AsDouble()));
      return;
    }
    case JsonValue::Kind::String: {
      const std::string& text = *value.AsString();
      char* at = Room(MostEscaped(text));
      Commit(WriteEscaped(at, text));
      return;
    }
    case JsonValue::Kind::Array:
      WriteArray(*value.Array());
      return;
    case JsonValue::Kind::Object:
      WriteObject(*value.Object());
      return;
  }
}

// In the human-readable form an empty object still gets both line breaks: a brace, a newline with
// the inner indent, a newline with the outer indent, a brace.
void JsonSerializer::WriteObject(const JsonObject& object) {
  Put('{');
  if (_makeHumanReadable) {
    ++_depth;
    NewLine();
  }
  bool first = true;
  for (const auto& [key, value] : object) {
    if (!first) {
      Put(',');
      if (_makeHumanReadable) NewLine();
    }
    // The key and its separator in one piece of room.
    char* at = Room(MostEscaped(key) + 3);
    // The three extra characters cover the wider separator, a colon between two spaces; the
    // compact form uses one of them.
    at = WriteEscaped(at, key);
    if (_makeHumanReadable) {
      std::memcpy(at, " : ", 3);
      at += 3;
    } else {
      *at++ = ':';
    }
    // The key has to be committed before the value is written, since WriteValue asks Room for
    // space counted from _used.
    Commit(at);
    WriteValue(value);
    first = false;
  }
  if (_makeHumanReadable) {
    // Depth drops before the line break so that the closing brace stands at the indent of the
    // surrounding level.
    --_depth;
    NewLine();
  }
  Put('}');
}

void JsonSerializer::WriteArray(const JsonArray& array) {
  // Arrays add no white space of their own, even in the human-readable form.
  Put('[');
  bool first = true;
  for (const auto& element : array) {
    if (!first) Put(',');
    WriteValue(element);
    first = false;
  }
  Put(']');
}

}  // namespace Qavix::Core::Json
