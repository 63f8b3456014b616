#include "sdk/foundation/json/JsonFragment.h"

#include "sdk/foundation/results/Preconditions.h"

namespace Qavix::Core::Json {

// The text gets its room when the writer first hands its block over, at the size it then needs.
JsonFragment::JsonFragment(bool prettyPrint) : _writer(&_text, prettyPrint) {}

JsonFragment::JsonFragment(std::optional<std::string_view> json, bool prettyPrint) : JsonFragment(prettyPrint) {
  _writer.WriteSerialized(json.value_or(std::string_view()));
}

JsonFragment::JsonFragment(const JsonFragment& other) : _text(other.ToString()), _writer(other._writer) {
  _writer.Rebind(&_text);
}

JsonFragment& JsonFragment::operator=(const JsonFragment& other) {
  if (this != &other) {
    _writer.Flush();
    _text = other.ToString();
    _writer = other._writer;
    _writer.Rebind(&_text);
  }
  return *this;
}

void JsonFragment::WriteTo(std::string* sb) const {
  if (!Preconditions::NotNull(sb, "sb")) return;
  sb->append(ToString());
}

}  // namespace Qavix::Core::Json
