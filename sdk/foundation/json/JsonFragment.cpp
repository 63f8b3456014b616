#include "sdk/foundation/json/JsonFragment.h"

#include "sdk/foundation/results/Preconditions.h"

namespace Qavix::Core::Json {

JsonFragment::JsonFragment(bool prettyPrint) : _writer(&_text, prettyPrint) {
  _text.reserve(64);
}

JsonFragment::JsonFragment(std::optional<std::string_view> json, bool prettyPrint) : JsonFragment(prettyPrint) {
  _writer.WriteSerialized(json.value_or(std::string_view()));
}

JsonFragment::JsonFragment(const JsonFragment& other) : _text(other._text), _writer(other._writer) {
  _writer.Rebind(&_text);
}

JsonFragment& JsonFragment::operator=(const JsonFragment& other) {
  if (this != &other) {
    _text = other._text;
    _writer = other._writer;
    _writer.Rebind(&_text);
  }
  return *this;
}

void JsonFragment::WriteTo(std::string* sb) const {
  if (!Preconditions::NotNull(sb, "sb")) return;
  sb->append(_text);
}

}  // namespace Qavix::Core::Json
