#pragma once

// Writes the object model for Json::Serialize and Json::SerializeHumanReadable (rules in Json.h).
//
// The text is written into a block of the serializer's own, which is appended to the output whenever
// the next piece might not fit in it: room for the most a piece can take (a string six characters for
// each of its bytes) is made before the piece, so a piece costs no call of its own to append it, and
// the output grows only by whole blocks. A string too long for the block is measured first and written
// straight into the output.

#include <string>

#include "sdk/foundation/json/JsonObject.h"
#include "sdk/foundation/json/JsonValue.h"

namespace Qavix::Core::Json {

class JsonSerializer {
 public:
  JsonSerializer(std::string& out, bool makeHumanReadable) : _out(out), _makeHumanReadable(makeHumanReadable) {}

  // Appends the value's text to the output.
  void Write(const JsonValue& value);

  // The object model's string form: pure ASCII, everything else as \uXXXX in lower-case hex.
  static void WriteString(std::string& out, std::string_view text);

 private:
  static constexpr size_t kBlock = 16384;

  // Room for `count` more characters at the write position; Commit takes the end of what was written.
  char* Room(size_t count) {
    if (_used + count > kBlock) return Flush(count);
    return _block + _used;
  }
  void Commit(char* end) {
    if (_direct) {
      EndDirect(end);
    } else {
      _used = static_cast<size_t>(end - _block);
    }
  }
  char* Flush(size_t count);
  void EndDirect(char* end);
  void WriteValue(const JsonValue& value);
  void WriteObject(const JsonObject& object);
  void WriteArray(const JsonArray& array);
  void Put(char c) {
    char* at = Room(1);
    *at = c;
    Commit(at + 1);
  }
  void Put(std::string_view text);
  void NewLine();

  std::string& _out;
  char _block[kBlock];
  size_t _used = 0;      // characters of the block written
  bool _direct = false;  // the piece being written goes straight into the output
  bool _makeHumanReadable;
  int _depth = 0;
};

}  // namespace Qavix::Core::Json
