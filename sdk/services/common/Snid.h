#pragma once

#include <cstdint>
#include <string>

namespace Qavix::Core::Util {

// Networks and account kinds. Several names share a value; the wire form is the number.
enum class Snid : std::int32_t {
  Facebook = 1,
  Twitter = 13,
  Qavix = 18,
  Email = 19,
  GooglePlus = 21,
  GoogleGames = 39,
  Anonymous = 24,
  WindowsPhone = 33,
  AppleGameCenter = 36,
  Steam = 37,
  AmazonGameCircle = 38,
  EmailLogin = 40,
  QavixLogin = 40,
  QisGameAccount = 47,
  QisUserAccount = 51,
  QavixPellworth = 104,
  GooglePlay = 21,
  Google = 21,
  GameCenter = 36,
  QavixAccountDraft6 = 47,
  QavixIdentityService = 47,
};

// The first declared name of the value (shared values print that name); the number as text when the
// value has no name.
std::string SnidName(Snid snid);
// Whether the number is one of the declared values.
bool IsDefinedSnid(std::int32_t value);

}  // namespace Qavix::Core::Util
