#include "sdk/foundation/json/JsonSerializer.h"

#include "sdk/foundation/json/JsonString.h"
#include "sdk/foundation/util/NumberText.h"

namespace Qavix::Core::Json {
namespace {

constexpr char kHex[] = "0123456789abcdef";

void AppendUnit(std::string& out, uint32_t unit) {
  out += "\\u";
  out += kHex[(unit >> 12) & 0xF];
  out += kHex[(unit >> 8) & 0xF];
  out += kHex[(unit >> 4) & 0xF];
  out += kHex[unit & 0xF];
}

}  // namespace

void JsonSerializer::WriteString(std::string& out, std::string_view text) {
  out += '"';
  size_t i = 0;
  while (i < text.size()) {
    // Copy runs of plain printable ASCII at once.
    size_t run = i;
    while (run < text.size()) {
      auto c = static_cast<unsigned char>(text[run]);
      if (c < 32 || c > 126 || c == '"' || c == '\\') break;
      ++run;
    }
    out.append(text.data() + i, run - i);
    i = run;
    if (i >= text.size()) break;
    auto c = static_cast<unsigned char>(text[i]);
    switch (c) {
      case '"':
        out += "\\\"";
        ++i;
        continue;
      case '\\':
        out += "\\\\";
        ++i;
        continue;
      case '\b':
        out += "\\b";
        ++i;
        continue;
      case '\f':
        out += "\\f";
        ++i;
        continue;
      case '\n':
        out += "\\n";
        ++i;
        continue;
      case '\r':
        out += "\\r";
        ++i;
        continue;
      case '\t':
        out += "\\t";
        ++i;
        continue;
      default:
        break;
    }
    if (c < 0x80) {
      AppendUnit(out, c);
      ++i;
      continue;
    }
    uint32_t cp = JsonString::DecodeUtf8(text, i);
    if (cp >= 0x10000) {
      cp -= 0x10000;
      AppendUnit(out, 0xD800 + (cp >> 10));
      AppendUnit(out, 0xDC00 + (cp & 0x3FF));
    } else {
      AppendUnit(out, cp);
    }
  }
  out += '"';
}

void JsonSerializer::NewLine() {
  _out += '\n';
  _out.append(static_cast<size_t>(_depth), '\t');
}

void JsonSerializer::Write(const JsonValue& value) {
  switch (value.GetKind()) {
    case JsonValue::Kind::Null:
      _out += "null";
      return;
    case JsonValue::Kind::Bool:
      _out += *value.AsBool() ? "true" : "false";
      return;
    case JsonValue::Kind::Long:
      _out += std::to_string(*value.AsLong());
      return;
    case JsonValue::Kind::Double:
      _out += value.IsSingle() ? Util::NumberText::FormatFloat(static_cast<float>(*value.AsDouble()))
                               : Util::NumberText::FormatStoredDouble(*value.AsDouble());
      return;
    case JsonValue::Kind::String:
      WriteString(_out, *value.AsString());
      return;
    case JsonValue::Kind::Array:
      WriteArray(*value.Array());
      return;
    case JsonValue::Kind::Object:
      WriteObject(*value.Object());
      return;
  }
}

void JsonSerializer::WriteObject(const JsonObject& object) {
  _out += '{';
  if (_makeHumanReadable) {
    ++_depth;
    NewLine();
  }
  bool first = true;
  for (const auto& [key, value] : object) {
    if (!first) {
      _out += ',';
      if (_makeHumanReadable) NewLine();
    }
    WriteString(_out, key);
    _out += _makeHumanReadable ? " : " : ":";
    Write(value);
    first = false;
  }
  if (_makeHumanReadable) {
    --_depth;
    NewLine();
  }
  _out += '}';
}

void JsonSerializer::WriteArray(const JsonArray& array) {
  // Arrays add no white space of their own, even in the human-readable form.
  _out += '[';
  bool first = true;
  for (const auto& element : array) {
    if (!first) _out += ',';
    Write(element);
    first = false;
  }
  _out += ']';
}

}  // namespace Qavix::Core::Json
