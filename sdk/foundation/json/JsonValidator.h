#pragma once

// The strict check of a JSON text, as a strict server applies it: exactly one value with optional
// white space (space, tab, line feed, carriage return) around it; numbers in the standard grammar
// (no leading zeros, no "+" before the number, digits on both sides of a point); strings without
// raw control characters, with the standard escapes only and well-formed UTF-8; nothing after the
// value. Nesting deeper than the reader's 512 levels is refused too. The readers are tolerant by
// design; this check is what decides whether a stored line may join a batch.

#include <string_view>

namespace Qavix::Core::Json {

struct JsonValidator {
  static bool IsValid(std::string_view text);
  // The members of an object without its braces: `"a":1,"b":[2]`. Empty is a valid, empty object.
  static bool IsValidMembers(std::string_view members);
  // One number in the standard grammar, nothing around it.
  static bool IsNumber(std::string_view text);
};

}  // namespace Qavix::Core::Json
