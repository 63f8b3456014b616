#pragma once

#include <string>
#include <string_view>

namespace Qavix::Core::Util {

// A culture by its standard name ("en-US"); the SDK formats with the invariant culture everywhere, so
// only the name is kept.
struct CultureInfo {
  std::string Name;
};

struct CultureUtil {
  // "en_us", "EN-us" and "en-US" all give "en-US"; a bare language stays lower case ("fr").
  static CultureInfo GetCultureInfo(std::string_view languageCode);
};

}  // namespace Qavix::Core::Util
