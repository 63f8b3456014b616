#pragma once

// One-call reading and writing of the object model (see JsonValue).
//
// Deserialize is tolerant: malformed structure (an unknown word, a missing colon, the end of the text
// inside an object or array, nesting deeper than 512 levels) gives the empty value; only the first value
// is read and text after it is ignored. Malformed numbers are not structure: they raise FormatException
// (or OverflowException for an integer beyond 64 bits), as the platform's number parsing does. The words
// the writers put down for the numbers JSON has no form for, NaN, Infinity and -Infinity (and -NaN),
// read back as those doubles, so whatever Serialize or JsonWriter wrote reads back. Texts are
// UTF-8 and `\uXXXX` escapes decode as in JsonString.
//
// Serialize writes compact JSON; SerializeHumanReadable breaks lines and indents inside objects with
// tabs. Strings escape every byte outside printable ASCII: control characters as "\u00XX", and each
// non-ASCII character as "\uXXXX" of its UTF-16 code units (a surrogate pair beyond the BMP, U+FFFD for
// bytes that are not UTF-8), so the output is pure ASCII.

#include <istream>
#include <string>
#include <string_view>

#include "sdk/foundation/json/JsonObject.h"
#include "sdk/foundation/json/JsonValue.h"

namespace Qavix::Core::Json {

JsonValue Deserialize(std::string_view text);
JsonValue Deserialize(std::istream& textReader);

std::string Serialize(const JsonValue& value);
std::string SerializeHumanReadable(const JsonValue& value);
void SerializeTo(const JsonValue& value, std::string& out, bool humanReadable = false);

}  // namespace Qavix::Core::Json
