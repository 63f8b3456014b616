// A month's deal list of the daily challenge (one line per day, 52 card numbers each) checked from
// any text, for each month; the first byte picks the month.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "daily_challenge/DailyChallengeCoordinator.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const int month = data[0] % 12 + 1;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  (void)DailyChallengeCoordinator::UsableDays(text, month);
  return 0;
}
