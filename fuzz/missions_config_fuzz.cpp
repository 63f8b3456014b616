// The daily missions' configuration (mission types, rewards, difficulty distribution) and the stored
// mission list, each read from any text; a list that reads writes back to one that reads again.

#include <cstddef>
#include <cstdint>
#include <string>

#include "customization/missions/DailyMissionJson.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  (void)DailyMissionJson::ReadTypeList(text);
  (void)DailyMissionJson::ReadRewardList(text);
  (void)DailyMissionJson::ReadDistribution(text);
  if (auto list = DailyMissionJson::ReadMissionList(text)) {
    if (!DailyMissionJson::ReadMissionList(DailyMissionJson::WriteMissionList(*list))) __builtin_trap();
  }
  return 0;
}
