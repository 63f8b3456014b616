#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Qavix::Core::Threading {

// What a run function reports for a finished batch.
enum class BatchRetryType { None = 0, CountedRetry = 1, UncountedRetry = 2 };

enum class JobDroppedCause { QueueSizeExceeded = 0, MaxRetriesReached = 1, Canceled = 2 };

template <typename TJob>
struct CancelableJob {
  explicit CancelableJob(TJob job) : Job(std::move(job)) {}
  TJob Job;
  bool IsCanceled = false;
  std::optional<std::string> CancelReason;
};

// Handlers may cancel jobs of the batch about to leave.
template <typename TJob>
struct JobBatchEventArgs {
  std::vector<CancelableJob<TJob>>& Jobs;
};

template <typename TJob>
struct JobDroppedEventArgs {
  TJob Job;
  JobDroppedCause Cause;
  std::optional<std::string> CancelReason;
};

// Run functions start sending a batch and call their callback exactly once, when the batch is
// finished, on the heartbeat's thread (possibly before they return).
template <typename TJob>
using RunJobRetryTypeDelegate = std::function<void(const std::vector<TJob>&, std::function<void(BatchRetryType)>)>;
// true means a counted retry, false means done.
template <typename TJob>
using RunJobRetryDelegate = std::function<void(const std::vector<TJob>&, std::function<void(bool)>)>;
template <typename TJob>
using RunJobDelegate = std::function<void(const std::vector<TJob>&, std::function<void()>)>;

}  // namespace Qavix::Core::Threading
