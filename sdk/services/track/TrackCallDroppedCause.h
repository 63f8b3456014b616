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
  // The server answered the batch and refused it for good (a 4xx other than 408 and 429, or a reply
  // that is not a batch reply): sending it again would be refused again.
  RefusedByServer = 8,
};

}  // namespace Qavix::Qdk::Services::Track
