// The time server's reply ("timestamp" and the special-event window) read from any text.

#include <cstddef>
#include <cstdint>
#include <string>

#include "daily_challenge/DailyChallengeRecordJson.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  (void)DailyChallengeRecordJson::ReadTimeStampResult(text);
  return 0;
}
