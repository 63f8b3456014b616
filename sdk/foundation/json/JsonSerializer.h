#pragma once

// Writes the object model for Json::Serialize and Json::SerializeHumanReadable (rules in Json.h).

#include <string>

#include "sdk/foundation/json/JsonObject.h"
#include "sdk/foundation/json/JsonValue.h"

namespace Qavix::Core::Json {

class JsonSerializer {
 public:
  JsonSerializer(std::string& out, bool makeHumanReadable) : _out(out), _makeHumanReadable(makeHumanReadable) {}

  void Write(const JsonValue& value);

  // The object model's string form: pure ASCII, everything else as \uXXXX in lower-case hex.
  static void WriteString(std::string& out, std::string_view text);

 private:
  void WriteObject(const JsonObject& object);
  void WriteArray(const JsonArray& array);
  void NewLine();

  std::string& _out;
  bool _makeHumanReadable;
  int _depth = 0;
};

}  // namespace Qavix::Core::Json
