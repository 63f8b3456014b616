#include "sdk/foundation/util/CultureUtil.h"

#include <cctype>

namespace Qavix::Core::Util {

CultureInfo CultureUtil::GetCultureInfo(std::string_view languageCode) {
  std::string name;
  bool region = false;
  for (char c : languageCode) {
    if (c == '_' || c == '-') {
      name += '-';
      region = true;
      continue;
    }
    if (c == '.' || c == '@') break;  // "en_US.UTF-8": the encoding is not part of the culture
    name += static_cast<char>(region ? std::toupper(static_cast<unsigned char>(c))
                                     : std::tolower(static_cast<unsigned char>(c)));
  }
  return CultureInfo{name};
}

}  // namespace Qavix::Core::Util
