#pragma once

#include <functional>

namespace Qavix::Core::Net {

// Queued work that builds its request only when its turn comes; `failure` is true when the queue
// fails it instead.
using DelayedWebRequest = std::function<void(bool failure)>;

}  // namespace Qavix::Core::Net
