#pragma once

// The event arguments of the track service.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sdk/foundation/threading/BatcherTypes.h"
#include "sdk/services/track/TrackCallBase.h"
#include "sdk/services/track/TrackCallDroppedCause.h"

namespace Qavix::Qdk::Services::Track {

// A call read back from storage.
struct TrackCallEventArgs {
  TrackCallPtr TrackCall;
};

// A call the service gave up.
struct TrackCallDroppedEventArgs {
  TrackCallPtr DroppedCall;
  TrackCallDroppedCause Cause = TrackCallDroppedCause::Canceled;
  std::optional<std::string> CancelReason;
  bool IsHighPriority = false;
};

// A batch that was sent.
struct TrackBatchEventArgs {
  std::vector<TrackCallPtr> TrackCalls;
  bool IsHighPriority = false;
};

// A batch about to be sent; a listener may cancel single calls.
struct CancelableTrackBatchEventArgs {
  std::vector<Qavix::Core::Threading::CancelableJob<TrackCallPtr>>* TrackCalls = nullptr;
  bool IsHighPriority = false;
};

// The outcome of one batch.
struct OnBatchFlushEventArgs {
  bool Success = false;
  bool IsHighPriority = false;
};

struct HooksBaseEventArgs {};

struct TrackCallsGeneratedEventArgs : HooksBaseEventArgs {
  std::string TrackType;
  int Count = 0;
};

struct AppLoadIdInitializedEventArgs : HooksBaseEventArgs {
  std::int64_t AppLoadId = 0;
};

struct AppLoadIdRefreshedEventArgs : HooksBaseEventArgs {
  std::int64_t AppLoadId = 0;
};

}  // namespace Qavix::Qdk::Services::Track
