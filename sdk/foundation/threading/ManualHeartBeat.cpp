#include "sdk/foundation/threading/ManualHeartBeat.h"

namespace Qavix::Core::Threading {

void ManualHeartBeat::Pump() {
  try {
    _handlers.Raise();
  } catch (...) {}
}

}  // namespace Qavix::Core::Threading
