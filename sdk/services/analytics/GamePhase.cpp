#include "sdk/services/analytics/GamePhase.h"

namespace Qavix::Metrics::Analytics {

std::string_view GamePhaseName(GamePhase phase) {
  static constexpr std::string_view names[] = {
      "InGame",        "InMainMenu",        "InLevelSelection",    "InLoading",           "InDialog",
      "InCoreLoop",    "InAppStartLoading", "InAppResumeLoading",  "InStoreDialog",       "InChatDialog",
      "InTradeDialog", "InLeagueDialog",    "InLeaderboardDialog", "InMatchmakingDialog", "InEndOfGameDialog",
      "InPvPLoop"};
  const auto i = static_cast<std::int32_t>(phase);
  if (i < 0 || i >= static_cast<std::int32_t>(std::size(names))) return {};
  return names[i];
}

}  // namespace Qavix::Metrics::Analytics
