#pragma once

#include <cstdint>
#include <string_view>

namespace Qavix::Metrics::Analytics {

// The phases in which frame times and recorded events are reported; the names are sent as text.
enum class GamePhase : std::int32_t {
  InGame = 0,
  InMainMenu = 1,
  InLevelSelection = 2,
  InLoading = 3,
  InDialog = 4,
  InCoreLoop = 5,
  InAppStartLoading = 6,
  InAppResumeLoading = 7,
  InStoreDialog = 8,
  InChatDialog = 9,
  InTradeDialog = 10,
  InLeagueDialog = 11,
  InLeaderboardDialog = 12,
  InMatchmakingDialog = 13,
  InEndOfGameDialog = 14,
  InPvPLoop = 15,
};

// The enumeration name; an undeclared value gives its number's text through the caller's fallback
// (empty view here).
std::string_view GamePhaseName(GamePhase phase);

}  // namespace Qavix::Metrics::Analytics
