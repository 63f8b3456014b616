#pragma once

#include <chrono>

#include "sdk/foundation/threading/ITimer.h"

namespace Qavix::Core::Threading {

// Shared by reference by every batcher built on it; no checks of its own (the batcher checks what
// it writes).
class BatcherSettings {
 public:
  BatcherSettings(int maxQueuedJobs, int maxConcurrentBatches, int maxBatchSize, float interval, int maxRetries)
      : _maxQueuedJobs(maxQueuedJobs),
        _maxConcurrentBatches(maxConcurrentBatches),
        _maxBatchSize(maxBatchSize),
        _maxRetries(maxRetries),
        _interval(SecondsToDuration(interval)) {}

  // The settings of a batcher that is given none.
  static BatcherSettings Defaults() { return BatcherSettings(64000, 16, 2000, 5.0f, 3); }

  int MaxQueuedJobs() const { return _maxQueuedJobs; }
  void SetMaxQueuedJobs(int value) { _maxQueuedJobs = value; }
  int MaxConcurrentBatches() const { return _maxConcurrentBatches; }
  void SetMaxConcurrentBatches(int value) { _maxConcurrentBatches = value; }
  int MaxBatchSize() const { return _maxBatchSize; }
  void SetMaxBatchSize(int value) { _maxBatchSize = value; }
  int MaxRetries() const { return _maxRetries; }
  void SetMaxRetries(int value) { _maxRetries = value; }
  std::chrono::nanoseconds IntervalTimeSpan() const { return _interval; }
  void SetIntervalTimeSpan(std::chrono::nanoseconds value) { _interval = value; }
  float Interval() const { return DurationToSeconds(_interval); }
  void SetInterval(float seconds) { _interval = SecondsToDuration(seconds); }

 private:
  int _maxQueuedJobs;
  int _maxConcurrentBatches;
  int _maxBatchSize;
  int _maxRetries;
  std::chrono::nanoseconds _interval;
};

}  // namespace Qavix::Core::Threading
