/*
 * Turns the enumerators of track calls into the texts written in them, and reads a gender back
 * from text. Each ToText overload keeps its own table and leaves the work to Lookup, which uses
 * the enumerator's number as the index. The tables therefore have to follow the order of the
 * enumerations in the header: an enumerator inserted in the middle shifts the texts after it
 * unless its table changes too.
 */
#include "sdk/services/track/TrackEnums.h"

#include <cctype>
#include <iterator>

#include "sdk/foundation/util/AsciiCase.h"
#include "sdk/services/track/TrackPreconditions.h"

namespace Qavix::Qdk::Services::Track {

namespace {

// N comes from the array itself, so the bound follows the table's length. Provider::Itunes is 5
// and gives "itunes"; 11 is past the eleven texts and gives no value.
template <typename E, std::size_t N>
std::optional<std::string> Lookup(E value, const char* const (&texts)[N], const char* message) {
  auto i = static_cast<int>(value);
  if (i < 0 || static_cast<std::size_t>(i) >= N) {
    // A null message makes the miss silent; otherwise the number is appended to the message and
    // reported.
    if (message != nullptr) { TrackPreconditions::Fail(std::string(message) + std::to_string(i)); }
    return std::nullopt;
  }
  return std::string(texts[i]);
}

using Qavix::Core::Util::_detail::EqualsIgnoreCase;

}  // namespace

std::optional<std::string> TrackEnums::ToText(Gender value) {
  static const char* const texts[] = {"male", "female", "unknown"};
  return Lookup(value, texts, "gender not defined: ");
}

std::optional<std::string> TrackEnums::ToText(NumFriendsMetric value) {
  static const char* const texts[] = {"num_neighbor", "num_sn_friends", "num_friends_with_app",
                                      "num_non_friend_neighbors"};
  return Lookup(value, texts, "num friends metric not defined: ");
}

std::optional<std::string> TrackEnums::ToText(AppFriendAction value) {
  static const char* const texts[] = {"add", "remove"};
  return Lookup(value, texts, "app friend action not defined: ");
}

std::optional<std::string> TrackEnums::ToText(PerfMetric value) {
  static const char* const texts[] = {"api",     "fps",  "bandwidth", "mem_usage", "transition",
                                      "request", "load", "error",     "timing"};
  return Lookup(value, texts, "perf metric not defined: ");
}

std::optional<std::string> TrackEnums::ToText(Provider value) {
  static const char* const texts[] = {"android",  "att",        "fb_credits", "game_card", "global_collect", "itunes",
                                      "offerpal", "paymentech", "paypal_eco", "sprint",    "tmobile"};
  return Lookup(value, texts, "provider not defined: ");
}

std::optional<std::string> TrackEnums::ToText(GoodsType value) {
  static const char* const texts[] = {"consumable", "durable"};
  return Lookup(value, texts, "goods type not defined: ");
}

// Null yields the four-letter text "null", a real value, while a number outside the table yields
// nullopt without a report.
std::optional<std::string> TrackEnums::ToText(GoodsSubtype value) {
  static const char* const texts[] = {"perpetual", "null"};
  return Lookup(value, texts, nullptr);
}

Gender TrackEnums::StringToGender(std::string_view text) {
  if (EqualsIgnoreCase(text, "male")) return Gender::Male;
  if (EqualsIgnoreCase(text, "female")) return Gender::Female;
  return Gender::Unknown;
}

}  // namespace Qavix::Qdk::Services::Track
