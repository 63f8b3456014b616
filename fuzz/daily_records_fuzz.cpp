// The daily challenge's stored records (the three months of progress, the trophy months and the
// rewarded-ad unlocks) read from any text through their store, as a start reads them: a record
// that does not read is set aside and removed, one with numbers outside their domain is mended and
// stored mended. The first byte picks the record. What the store hands out is sound: it reads back
// unchanged and with nothing more to mend, and the keepers take it and play a win and a month roll
// on it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "core/platform/SolitairePlayerPrefsKeys.h"
#include "daily_challenge/DailyChallengePersistentStore.h"
#include "daily_challenge/MonthlyProgressKeeper.h"
#include "daily_challenge/TrophyKeeper.h"
#include "engine/platform/Debug.h"
#include "engine/prefs/Preferences.h"
#include "engine/runtime/Application.h"

using Keys = SolitairePlayerPrefsKeys;

namespace {

// What a second read gives must be what the first gave, and the key must hold it.
template <typename Read>
void ReadsBackTheSame(std::string_view key, Read read) {
  const auto first = read();
  const std::string stored = Engine::Preferences::GetString(key);
  const auto second = read();
  if (first != second || Engine::Preferences::GetString(key) != stored) { __builtin_trap(); }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // In-memory preferences: nothing is kept aside, and the lines stay off the console.
  static Engine::Application app;
  static const bool quiet = (Engine::Debug::SetConsoleEnabled(false), true);
  (void)quiet;
  if (size == 0) return 0;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  Engine::Preferences::DeleteAll();
  switch (data[0] % 3) {
    case 0: {
      Engine::Preferences::SetString(Keys::DailyChallengeMonthlyProgress, text);
      ReadsBackTheSame(Keys::DailyChallengeMonthlyProgress, DailyChallengePersistentStore::GetMonthlyProgress);
      MonthlyProgressKeeper keeper;
      if (keeper.CurrentMonth) {
        const int month = keeper.CurrentMonth->monthId;
        (void)keeper.GameWon(month, 1 + data[0] % 31);
        (void)keeper.GetClosestDayId(month * 100 + 1, month * 100 + 28);
        keeper.RecordNewMonthId(month + 1);
        keeper.Save();
      }
      break;
    }
    case 1: {
      Engine::Preferences::SetString(Keys::DailyChallengeTrophyProgress, text);
      ReadsBackTheSame(Keys::DailyChallengeTrophyProgress, DailyChallengePersistentStore::GetTrophyProgress);
      TrophyKeeper keeper;
      if (!keeper.TrophyMonths().empty()) {
        const int last = keeper.TrophyMonths().back().monthId;
        keeper.GameWon(last);
        keeper.RecordNewMonthId(last + 1);
        keeper.Save();
      }
      break;
    }
    default:
      Engine::Preferences::SetString(Keys::DailyChallengeRewardedAdInfo, text);
      ReadsBackTheSame(Keys::DailyChallengeRewardedAdInfo,
                       DailyChallengePersistentStore::GetDailyChallengeRewardedAdInfo);
      break;
  }
  return 0;
}
