/*
 * Turns each Pump into one beat.
 */
#include "sdk/foundation/threading/ManualHeartBeat.h"

#include <algorithm>

namespace Qavix::Core::Threading {

void ManualHeartBeat::Pump() {
  try {
    _handlers.Raise();
  } catch (...) {}
}

void ManualHeartBeat::BeatAgainWithin(std::chrono::nanoseconds delay) {
  // An overdue request, say -5 ms, is passed on as zero.
  if (_onBeatWanted) _onBeatWanted(std::max(delay, std::chrono::nanoseconds::zero()));
}

}  // namespace Qavix::Core::Threading
