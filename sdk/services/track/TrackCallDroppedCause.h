#pragma once

namespace Qavix::Qdk::Services::Track {

enum class TrackCallDroppedCause : int {
  QueueSizeExceeded = 0,
  MaxRetriesReached = 1,
  Canceled = 2,
  CallsSentMaxFloodControl = 3,
  CallsQueuedMaxFloodControl = 4,
  BatchesSentMaxFloodControl = 5,
  ServiceDisposed = 6,
  PreconditionFailed = 7,
};

}  // namespace Qavix::Qdk::Services::Track
