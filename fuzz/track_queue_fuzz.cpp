// One line of a track-call queue file, split as the store splits it (at the last comma): it loads
// as a call or is refused, and a call that loads writes a line that loads again.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "sdk/services/track/JsonTrackCallFactory.h"
#include "sdk/services/track/TrackJobSerializer.h"

using namespace Qavix::Qdk::Services::Track;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const TrackJobSerializer serializer(std::make_shared<JsonTrackCallFactory>());
  const std::string line(reinterpret_cast<const char*>(data), size);
  const auto comma = line.rfind(',');
  if (comma == std::string::npos) return 0;
  TrackCallPtr call;
  try {
    call = serializer.Deserialize(line.substr(0, comma), line.substr(comma + 1));
  } catch (...) {
    // The store skips a line that throws, as it skips one that is refused.
    return 0;
  }
  (void)TrackJobSerializer::IsCompletePairs(line.substr(0, comma));
  if (!call) return 0;
  const std::string again = serializer.Serialize(call);
  const auto cut = again.rfind(',');
  if (cut == std::string::npos || !serializer.Deserialize(again.substr(0, cut), again.substr(cut + 1))) {
    __builtin_trap();
  }
  return 0;
}
