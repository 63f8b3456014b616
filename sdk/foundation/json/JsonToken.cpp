#include "sdk/foundation/json/JsonToken.h"

namespace Qavix::Core::Json {

std::string ToString(JsonToken token) {
  static constexpr const char* names[] = {"Whitespace",  "Null",      "True",       "False",    "String", "Number",
                                          "ObjectBegin", "ObjectEnd", "ArrayBegin", "ArrayEnd", "Colon",  "Comma"};
  auto bits = static_cast<uint16_t>(token);
  if (bits == 0) return "Undefined";
  std::string out;
  for (int i = 0; i < 12; ++i) {
    if ((bits & (1u << i)) == 0) continue;
    if (!out.empty()) out += ", ";
    out += names[i];
  }
  if (bits >= (1u << 12)) return std::to_string(bits);
  return out;
}

}  // namespace Qavix::Core::Json
