/*
 * Wraps the reader and the writer in single calls, each of which works on a fresh JsonDeserializer
 * or JsonSerializer.
 */
#include "sdk/foundation/json/Json.h"

#include <iterator>

#include "sdk/foundation/json/JsonDeserializer.h"
#include "sdk/foundation/json/JsonSerializer.h"

namespace Qavix::Core::Json {

JsonValue Deserialize(std::string_view text) {
  return JsonDeserializer(text, JsonDeserializer::Numbers::Exponent).Parse();
}

JsonValue Deserialize(std::istream& textReader) {
  // Reads the stream to its end, even though only the first value is parsed. The local string must
  // outlive the parse, because the deserializer keeps just a view of it.
  std::string text((std::istreambuf_iterator<char>(textReader)), std::istreambuf_iterator<char>());
  return Deserialize(text);
}

std::string Serialize(const JsonValue& value) {
  std::string out;
  SerializeTo(value, out, false);
  return out;
}

std::string SerializeHumanReadable(const JsonValue& value) {
  std::string out;
  SerializeTo(value, out, true);
  return out;
}

void SerializeTo(const JsonValue& value, std::string& out, bool humanReadable) {
  JsonSerializer(out, humanReadable).Write(value);
}

}  // namespace Qavix::Core::Json
