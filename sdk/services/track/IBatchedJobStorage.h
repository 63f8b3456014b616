#pragma once

// Keeps queued jobs until the batch that carried them has an outcome, so they survive a crash or a
// kill and are queued again at the next start. Batch ids cycle 0..MaxConcurrentBatches.

#include "sdk/services/track/JobEventArgs.h"
#include "sdk/services/track/TrackEvent.h"

namespace Qavix::Qdk::Services::Track {

template <typename TJob>
class IBatchedJobStorage {
 public:
  virtual ~IBatchedJobStorage() = default;

  // Raised once per job read back from storage, on the main thread.
  TrackEvent<JobEventArgs<TJob>> OnJobLoaded;

  virtual bool IsDisposed() const = 0;
  // Reads back what earlier runs left and opens the first batch.
  virtual void Init() = 0;
  // Keeps one job in the current batch.
  virtual void Store(const TJob& job) = 0;
  // Closes the current batch for new jobs, returns its id and opens the next one.
  virtual int BeginBatch() = 0;
  // Forgets a batch whose jobs no longer need keeping.
  virtual void EndBatch(int batchId) = 0;
  virtual void Dispose() = 0;
};

}  // namespace Qavix::Qdk::Services::Track
