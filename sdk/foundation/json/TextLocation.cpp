/*
 * Turns a byte position in a text into a line, a column and a one-line excerpt for error messages.
 */
#include "sdk/foundation/json/TextLocation.h"

#include <algorithm>

#include "sdk/foundation/util/StringFormat.h"

namespace Qavix::Core::Json {

TextLocation TextLocation::Create(std::string_view str, int offset, int position, int contextSize) {
  TextLocation location;
  const int size = static_cast<int>(str.size());
  position = std::clamp(position, 0, size);
  offset = std::clamp(offset, 0, size);
  location.String = std::string(str);
  location.Position = position;
  int line = 0;
  int lineStart = 0;
  for (int i = 0; i < position; ++i) {
    if (str[static_cast<size_t>(i)] == '\n') {
      ++line;
      lineStart = i + 1;
    }
  }
  location.Line = line;
  location.Column = position - lineStart;
  int from = std::max(offset, position - contextSize);
  int to = std::min(size, position + contextSize);
  std::string context;
  context.reserve(static_cast<size_t>(to - from) + 1);
  // At the end of the text position equals to, so the excerpt is copied without a caret.
  if (position >= from && position < to) {
    context.append(str.substr(static_cast<size_t>(from), static_cast<size_t>(position - from)));
    context.push_back('^');
    context.append(str.substr(static_cast<size_t>(position), static_cast<size_t>(to - position)));
  } else {
    context.append(str.substr(static_cast<size_t>(from), static_cast<size_t>(to - from)));
  }
  for (char& c : context) {
    if (c == '\n' || c == '\t') c = ' ';
  }
  location.Context = std::move(context);
  return location;
}

std::string TextLocation::ToString() const {
  return Util::StringFormat::Format("({0},{1}) {2}", Column, Line, Context);
}

}  // namespace Qavix::Core::Json
