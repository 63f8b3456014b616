#pragma once

// Where in a JSON text a reading failure happened: byte position, line and column counted from 0
// (column in bytes since the last line feed) and up to 32 bytes of context on each side, with "^"
// marking the position.

#include <string>
#include <string_view>

namespace Qavix::Core::Json {

class TextLocation {
 public:
  static TextLocation Create(std::string_view str, int offset, int position, int contextSize);

  std::string ToString() const;

  std::string String;
  int Position = 0;
  int Column = 0;
  int Line = 0;
  std::string Context;
};

}  // namespace Qavix::Core::Json
