#pragma once

// The batching and flood limits of the track service.
//
// Defaults: normal priority queues at most 2000 calls, one batch in flight, batches of up to 1000
// calls every 5 s, no counted retries; high priority 10000, 1, 1000, 5 s and 5 retries. Flood
// control admits at most 100 batches, 50000 sent calls and 50000 queued calls in any 60 s.

#include <chrono>
#include <memory>
#include <optional>

#include "sdk/foundation/threading/BatcherSettings.h"
#include "sdk/services/track/TrackEvent.h"

namespace Qavix::Qdk::Services::Track {

using BatcherSettingsPtr = std::shared_ptr<Qavix::Core::Threading::BatcherSettings>;

class BatchedTrackSettings {
 public:
  struct SettingsChangedEventArgs {};

  BatchedTrackSettings(BatcherSettingsPtr normalPrioritySettings, BatcherSettingsPtr highPrioritySettings,
                       int maxBatchesSentBeforeFlood, int maxCallsSentBeforeFlood, int maxCallsQueuedBeforeFlood,
                       std::chrono::milliseconds floodTime);

  bool IsInitialized() const { return _isInitialized; }
  const BatcherSettingsPtr& NormalPrioritySettings() const { return _normalPrioritySettings; }
  const BatcherSettingsPtr& HighPrioritySettings() const { return _highPrioritySettings; }
  int MaxBatchesSentBeforeFlood() const { return _maxBatchesSentBeforeFlood; }
  int MaxCallsSentBeforeFlood() const { return _maxCallsSentBeforeFlood; }
  int MaxCallsQueuedBeforeFlood() const { return _maxCallsQueuedBeforeFlood; }
  std::chrono::milliseconds FloodTime() const { return _floodTime; }
  std::int64_t FloodTimeInMilliseconds() const { return _floodTime.count(); }

  // Each raises SettingsChanged when the value differs.
  void SetMaxBatchesSentBeforeFlood(int value);
  void SetMaxCallsSentBeforeFlood(int value);
  void SetMaxCallsQueuedBeforeFlood(int value);
  void SetFloodTime(std::chrono::milliseconds value);
  void SetFloodTimeInMilliseconds(std::int64_t value) { SetFloodTime(std::chrono::milliseconds(value)); }

  TrackEvent<SettingsChangedEventArgs> SettingsChanged;

  class Builder {
   public:
    Builder();
    Builder(BatcherSettingsPtr normal, BatcherSettingsPtr high, int maxBatchesSent, int maxCallsSent,
            int maxCallsQueued, std::chrono::milliseconds floodTime);

    BatcherSettingsPtr NormalPrioritySettings;
    BatcherSettingsPtr HighPrioritySettings;
    int MaxBatchesSentBeforeFlood = 100;
    int MaxCallsSentBeforeFlood = 50000;
    int MaxCallsQueuedBeforeFlood = 50000;
    std::chrono::milliseconds FloodTime{std::chrono::seconds(60)};

    // None when a check fails.
    std::shared_ptr<BatchedTrackSettings> Build() const;
  };

  static BatcherSettingsPtr DefaultNormalPrioritySettings();
  static BatcherSettingsPtr DefaultHighPrioritySettings();

 private:
  void Changed();

  bool _isInitialized = false;
  BatcherSettingsPtr _normalPrioritySettings;
  BatcherSettingsPtr _highPrioritySettings;
  int _maxBatchesSentBeforeFlood;
  int _maxCallsSentBeforeFlood;
  int _maxCallsQueuedBeforeFlood;
  std::chrono::milliseconds _floodTime;
};

}  // namespace Qavix::Qdk::Services::Track
