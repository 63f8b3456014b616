#pragma once

// The object-model reader and writer as the frame-stepped variant names them. Reading differs from
// Json::Deserialize in two ways: an empty text gives the empty value, and only a decimal point (not an
// exponent letter) makes a number a double, so "1e5" raises FormatException. Writing produces the
// compact form at once.

#include <string>
#include <string_view>

#include "sdk/foundation/json/JsonValue.h"

namespace Qavix::Core::Json {

class JsonFrameRoutine {
 public:
  static JsonValue Deserialize(std::string_view text);
  static void Serialize(const JsonValue& obj, std::string& sbuilder);
};

}  // namespace Qavix::Core::Json
