#pragma once

#include <functional>
#include <vector>

#include "sdk/services/track/IBatchedJobStorage.h"
#include "sdk/services/track/TrackCallBase.h"
#include "sdk/services/track/TrackEvent.h"
#include "sdk/services/track/TrackEventArgs.h"

namespace Qavix::Qdk::Services::Track {

// A store of unsent track calls; each call it reads back is raised as OnTrackCallsLoaded.
//
// The batched service keeps a batch through four steps: BeginSend when the batch is about to
// leave (its calls already carry their batch uuid and index; `written` runs on the main thread
// once they are kept under those ids, and only then does the request leave), then Finished when
// it was delivered or given up, or Retried when it will be sent again; Forget for a single call
// that was dropped. The plain forms below keep the older batch-file contract: a store that keeps
// calls per call overrides them.
class IBatchedTrackStorage : public IBatchedJobStorage<TrackCallPtr> {
 public:
  TrackEvent<TrackCallEventArgs> OnTrackCallsLoaded;

  virtual int BeginSend(const std::vector<TrackCallPtr>& calls, std::function<void(int)> written) {
    (void)calls;
    const int batchId = BeginBatch();
    if (written) written(batchId);
    return batchId;
  }
  virtual void Finished(int batchId, const std::vector<TrackCallPtr>& calls) {
    (void)calls;
    EndBatch(batchId);
  }
  // Stored again before the old batch goes, so the calls are kept throughout.
  virtual void Retried(int batchId, const std::vector<TrackCallPtr>& calls) {
    for (const auto& call : calls) Store(call);
    EndBatch(batchId);
  }
  virtual void Forget(const TrackCallPtr& call) { (void)call; }
};

}  // namespace Qavix::Qdk::Services::Track
