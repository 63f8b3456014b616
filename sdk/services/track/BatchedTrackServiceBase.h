#pragma once

#include "sdk/services/track/TrackEvent.h"
#include "sdk/services/track/TrackEventArgs.h"
#include "sdk/services/track/TrackServiceBase.h"

namespace Qavix::Qdk::Services::Track {

// A track service that queues calls and sends them in batches.
class BatchedTrackServiceBase : public TrackServiceBase {
 public:
  TrackEvent<CancelableTrackBatchEventArgs> OnBeforeSend;
  TrackEvent<TrackCallDroppedEventArgs> OnCallDropped;
  TrackEvent<TrackBatchEventArgs> OnAfterSent;
  TrackEvent<TrackCallEventArgs> OnTrackCallLoaded;
  TrackEvent<OnBatchFlushEventArgs> OnBatchFlush;

  // Both priorities form and send a batch now, as if their intervals had run out.
  virtual void SendImmediately() = 0;
  virtual void PauseBatchers() = 0;
  virtual void ResumeBatchers() = 0;
};

}  // namespace Qavix::Qdk::Services::Track
