#include "sdk/services/track/TrackJsonFragment.h"

#include <charconv>
#include <cmath>

#include "sdk/foundation/util/NumberText.h"

namespace Qavix::Qdk::Services::Track {

void TrackJsonFragment::AppendEscaped(std::string& out, std::string_view text) {
  static const char hex[] = "0123456789ABCDEF";
  out.push_back('"');
  // Runs of characters that need no escape are copied whole: most texts have none.
  std::size_t run = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    out.append(text.data() + run, i - run);
    run = i + 1;
    switch (c) {
      case '\b': out += "\\b"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\f': out += "\\f"; break;
      case '\r': out += "\\r"; break;
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      default:
        out += "\\u00";
        out.push_back(hex[c >> 4]);
        out.push_back(hex[c & 15]);
    }
  }
  out.append(text.data() + run, text.size() - run);
  out.push_back('"');
}

std::string TrackJsonFragment::Number(double value) {
  // NaN and the infinities have no JSON form; written as words they would make the server refuse
  // the whole batch (and with it every other call in it), so they go out as null.
  if (!std::isfinite(value)) return "null";
  // Invariant general format with 15 significant digits, as the SDK's JSON writer writes doubles.
  return Qavix::Core::Util::NumberText::General(value, 15);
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
