/*
 * Looks up network numbers and names in one table, so SnidName and IsDefinedSnid agree on which
 * values exist. Both scan from the top and stop at the first match. An enum value without a row
 * here prints as its number and counts as undefined, and the login reader of GameAccount then
 * drops entries that carry it.
 */
#include "sdk/services/common/Snid.h"

namespace Qavix::Core::Util {

namespace {

struct SnidRow {
  Snid value;
  const char* name;
};

// Declaration order, so a shared value prints its first name.
constexpr SnidRow kSnidNames[] = {
    {Snid::Facebook, "Facebook"},
    {Snid::Twitter, "Twitter"},
    {Snid::Qavix, "Qavix"},
    {Snid::Email, "Email"},
    {Snid::GooglePlus, "GooglePlus"},
    {Snid::GoogleGames, "GoogleGames"},
    {Snid::Anonymous, "Anonymous"},
    {Snid::WindowsPhone, "WindowsPhone"},
    {Snid::AppleGameCenter, "AppleGameCenter"},
    {Snid::Steam, "Steam"},
    {Snid::AmazonGameCircle, "AmazonGameCircle"},
    {Snid::EmailLogin, "EmailLogin"},
    {Snid::QisGameAccount, "QisGameAccount"},
    {Snid::QisUserAccount, "QisUserAccount"},
    {Snid::QavixPellworth, "QavixPellworth"},
};

}  // namespace

std::string SnidName(Snid snid) {
  for (const auto& row : kSnidNames) {
    // QavixLogin and EmailLogin are both 40, so either one prints "EmailLogin".
    if (row.value == snid) return row.name;
  }
  return std::to_string(static_cast<std::int32_t>(snid));
}

bool IsDefinedSnid(std::int32_t value) {
  for (const auto& row : kSnidNames) {
    if (static_cast<std::int32_t>(row.value) == value) return true;
  }
  return false;
}

}  // namespace Qavix::Core::Util
