#pragma once

// Invariant text conversions: "True"/"False" for flags, the general number form (G15/G7) for numbers,
// and parses that give a default instead of failing.

#include <optional>
#include <string>
#include <string_view>

#include "engine/text/TextTrim.h"
#include "sdk/foundation/util/StringFormat.h"
#include "sdk/foundation/util/TextOf.h"

namespace Qavix::Core::Util {

class StringUtil {
 public:
  template <typename T>
  static std::string ToStringInvariant(const T& value) {
    return TextOf(value);
  }
  template <typename T>
  static std::string ToStringInvariant(const T& formattable, std::string_view format) {
    std::string out;
    FormatArg(formattable).Append(out, format);
    return out;
  }

  static int ParseInt(std::string_view s, int defaultValue);
  static bool ParseBool(std::string_view s, bool defaultValue);
  static float ParseFloat(std::string_view s, float defaultValue);

  // The text without the ASCII white space around it (see Engine::Text::TrimWhite).
  static std::string Trim(std::string_view s) { return std::string(Engine::Text::TrimWhite(s)); }

  // "True"/"False" in any letter case, surrounding white space allowed.
  static std::optional<bool> TryParseBool(std::string_view s);
};

}  // namespace Qavix::Core::Util
