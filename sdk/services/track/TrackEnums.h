#pragma once

// Texts of the enumerations written into track calls. A value outside its table has no text: the
// call that needed it is not made.

#include <optional>
#include <string>
#include <string_view>

namespace Qavix::Qdk::Services::Track {

enum class Gender { Male, Female, Unknown };
enum class NumFriendsMetric { NumNeighbor, NumSnFriends, NumFriendsWithApp, NumNonFriendNeighbors };
enum class AppFriendAction { Add, Remove };
enum class PerfMetric { Api, Fps, Bandwidth, MemUsage, Transition, Request, Load, Error, Timing };
enum class Provider {
  Android,
  Att,
  FbCredits,
  GameCard,
  GlobalCollect,
  Itunes,
  Offerpal,
  Paymentech,
  PaypalEco,
  Sprint,
  Tmobile
};
enum class GoodsType { Consumable, Durable };
enum class GoodsSubtype { Perpetual, Null };

class TrackEnums {
 public:
  static std::optional<std::string> ToText(Gender value);
  static std::optional<std::string> ToText(NumFriendsMetric value);
  static std::optional<std::string> ToText(AppFriendAction value);
  static std::optional<std::string> ToText(PerfMetric value);
  static std::optional<std::string> ToText(Provider value);
  static std::optional<std::string> ToText(GoodsType value);
  static std::optional<std::string> ToText(GoodsSubtype value);

  // "male" and "female" in any case; anything else is Unknown.
  static Gender StringToGender(std::string_view text);
};

}  // namespace Qavix::Qdk::Services::Track
