#pragma once

#include "sdk/services/track/IBatchedJobStorage.h"
#include "sdk/services/track/TrackCallBase.h"
#include "sdk/services/track/TrackEvent.h"
#include "sdk/services/track/TrackEventArgs.h"

namespace Qavix::Qdk::Services::Track {

// A store of unsent track calls; each call it reads back is raised as OnTrackCallsLoaded.
class IBatchedTrackStorage : public IBatchedJobStorage<TrackCallPtr> {
 public:
  TrackEvent<TrackCallEventArgs> OnTrackCallsLoaded;
};

}  // namespace Qavix::Qdk::Services::Track
