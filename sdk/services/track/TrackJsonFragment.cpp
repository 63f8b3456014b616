#include "sdk/services/track/TrackJsonFragment.h"

#include <charconv>
#include <cmath>

#include "sdk/foundation/util/NumberText.h"

namespace Qavix::Qdk::Services::Track {

void TrackJsonFragment::AppendEscaped(std::string& out, std::string_view text) {
  static const char hex[] = "0123456789ABCDEF";
  // Measured first, then written in place: call texts are full of quotes, and one growth of the
  // string is far cheaper than an append per escape.
  std::size_t extra = 0;
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\' || c == '\b' || c == '\t' || c == '\n' || c == '\f' || c == '\r') {
      extra += 1;
    } else if (c < 0x20) {
      extra += 5;
    }
  }
  const std::size_t start = out.size();
  out.resize(start + text.size() + extra + 2);
  char* p = out.data() + start;
  *p++ = '"';
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c >= 0x20 && c != '"' && c != '\\') {
      *p++ = ch;
      continue;
    }
    *p++ = '\\';
    switch (c) {
      case '\b':
        *p++ = 'b';
        break;
      case '\t':
        *p++ = 't';
        break;
      case '\n':
        *p++ = 'n';
        break;
      case '\f':
        *p++ = 'f';
        break;
      case '\r':
        *p++ = 'r';
        break;
      case '"':
        *p++ = '"';
        break;
      case '\\':
        *p++ = '\\';
        break;
      default:
        *p++ = 'u';
        *p++ = '0';
        *p++ = '0';
        *p++ = hex[c >> 4];
        *p++ = hex[c & 15];
    }
  }
  *p++ = '"';
}

std::string TrackJsonFragment::Number(double value) {
  // NaN and the infinities have no JSON form; written as words they would make the server refuse
  // the whole batch (and with it every other call in it), so they go out as null.
  if (!std::isfinite(value)) return "null";
  // Invariant general format with 15 significant digits, as the SDK's JSON writer writes doubles.
  return Qavix::Core::Util::NumberText::FormatStoredDouble(value);
}

void TrackJsonFragment::Separator() {
  if (_comma) _text.push_back(',');
  _comma = true;
}

void TrackJsonFragment::Key(std::string_view key) {
  Separator();
  AppendEscaped(_text, key);
  _text.push_back(':');
}

void TrackJsonFragment::PutNull(std::string_view key) {
  Key(key);
  _text += "null";
}

void TrackJsonFragment::Put(std::string_view key, std::string_view value) {
  Key(key);
  AppendEscaped(_text, value);
}

void TrackJsonFragment::Put(std::string_view key, std::int64_t value) {
  Key(key);
  char buf[24];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  (void)ec;
  _text.append(buf, end);
}

void TrackJsonFragment::Put(std::string_view key, double value) {
  Key(key);
  _text += Number(value);
}

void TrackJsonFragment::Put(std::string_view key, bool value) {
  Key(key);
  _text += value ? "true" : "false";
}

void TrackJsonFragment::Put(std::string_view key, const std::vector<std::string>& values) {
  Key(key);
  _text.push_back('[');
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) _text.push_back(',');
    AppendEscaped(_text, values[i]);
  }
  _text.push_back(']');
}

void TrackJsonFragment::PutSerialized(std::string_view key, std::string_view json) {
  Key(key);
  _text.append(json);
}

void TrackJsonFragment::PutIfSet(std::string_view key, const std::optional<std::string>& value) {
  if (value && !value->empty()) Put(key, std::string_view(*value));
}
void TrackJsonFragment::PutIfSet(std::string_view key, const std::optional<std::int64_t>& value) {
  if (value) Put(key, *value);
}
void TrackJsonFragment::PutIfSet(std::string_view key, const std::optional<int>& value) {
  if (value) Put(key, static_cast<std::int64_t>(*value));
}
void TrackJsonFragment::PutIfSet(std::string_view key, const std::optional<double>& value) {
  if (value) Put(key, *value);
}
void TrackJsonFragment::PutIfSet(std::string_view key, const std::optional<bool>& value) {
  if (value) Put(key, *value);
}

}  // namespace Qavix::Qdk::Services::Track
