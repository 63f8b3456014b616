#include "daily_challenge/DailyChallengePersistentStore.h"

#include "core/game/MonthIdHelper.h"
#include "core/log/Logger.h"
#include "core/platform/SolitairePlayerPrefsKeys.h"
#include "daily_challenge/DailyChallengeRecordJson.h"
#include "engine/prefs/DamagedStoredValue.h"
#include "engine/prefs/Preferences.h"

#include <string>
#include <string_view>

namespace {

using Keys = SolitairePlayerPrefsKeys;

template <typename Read>
auto ReadRecord(std::string_view key, Read read) -> decltype(read(std::string_view{})) {
  const std::string text = Engine::Preferences::GetString(key, "");
  if (text.empty()) { return std::nullopt; }
  auto record = read(text);
  if (!record) {
    Engine::DamagedStoredValue::Report(key, text, Engine::DamagedStoredValue::Problem(key, "is not readable"),
                                       "a fresh record is started");
  }
  return record;
}

}  // namespace

void DailyChallengePersistentStore::SetCurrentMonthId(int monthId) {
  Engine::Preferences::SetInt(Keys::DailyChallengeCurrentMonthId, monthId);
}

int DailyChallengePersistentStore::GetCurrentMonthId() {
  return Engine::DamagedStoredValue::ReadInt(
      Keys::DailyChallengeCurrentMonthId, 0,
      [](int monthId) { return monthId == 0 || MonthIdHelper::IsValidMonthId(monthId); }, "is not a month (yyyymm)");
}

void DailyChallengePersistentStore::SetMonthlyProgress(const MonthlyProgress& current, const MonthlyProgress& previous,
                                                       const MonthlyProgress& prePrevious) {
  const std::string json = DailyChallengeRecordJson::WriteMonthlyProgresses({current, previous, prePrevious});
  Engine::Preferences::SetString(Keys::DailyChallengeMonthlyProgress, json);
  Logger::Info("DC Monthly Progress: " + json);
}

std::optional<std::vector<MonthlyProgress>> DailyChallengePersistentStore::GetMonthlyProgress() {
  return ReadRecord(Keys::DailyChallengeMonthlyProgress, DailyChallengeRecordJson::ReadMonthlyProgresses);
}

void DailyChallengePersistentStore::SetTrophyProgress(const std::vector<TrophyMonth>& months) {
  const std::string json = DailyChallengeRecordJson::WriteTrophyMonths(months);
  Engine::Preferences::SetString(Keys::DailyChallengeTrophyProgress, json);
  Logger::Info("DC Trophy Months: " + json);
}

std::optional<std::vector<TrophyMonth>> DailyChallengePersistentStore::GetTrophyProgress() {
  return ReadRecord(Keys::DailyChallengeTrophyProgress, DailyChallengeRecordJson::ReadTrophyMonths);
}

void DailyChallengePersistentStore::SetDailyChallengeRewardedAdInfo(const RewardedAdInfo& info) {
  Engine::Preferences::SetString(Keys::DailyChallengeRewardedAdInfo,
                                 DailyChallengeRecordJson::WriteRewardedAdInfo(info));
}

std::optional<RewardedAdInfo> DailyChallengePersistentStore::GetDailyChallengeRewardedAdInfo() {
  return ReadRecord(Keys::DailyChallengeRewardedAdInfo, DailyChallengeRecordJson::ReadRewardedAdInfo);
}

void DailyChallengePersistentStore::SetLastEventPopUpShowedSpecialEventTimeStamp(int startTimeStamp) {
  Engine::Preferences::SetInt(Keys::DailyChallengeSpecialEventLastPopUpShowedTimeStamp, startTimeStamp);
}

int DailyChallengePersistentStore::GetLastEventPopUpShowedSpecialEventTimeStamp() {
  return Engine::Preferences::GetInt(Keys::DailyChallengeSpecialEventLastPopUpShowedTimeStamp, -1);
}

void DailyChallengePersistentStore::SetNewItemAvailableInTrophyRoom(bool available) {
  Engine::Preferences::SetInt(Keys::DailyChallengeNewItemAvailableInTrophyRoom, available ? 1 : 0);
}

bool DailyChallengePersistentStore::GetNewItemAvailableInTrophyRoom() {
  return Engine::Preferences::GetInt(Keys::DailyChallengeNewItemAvailableInTrophyRoom, 0) == 1;
}
