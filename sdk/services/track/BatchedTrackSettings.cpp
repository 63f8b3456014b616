/*
 * Keeps the batching and flood limits as plain values and raises SettingsChanged when a setter
 * alters one. A Builder collects the values first, and its Build checks them before the settings
 * object exists. The two batcher settings are held by shared pointer, so a change made inside one
 * of them raises no event here.
 */
#include "sdk/services/track/BatchedTrackSettings.h"

#include "sdk/services/track/TrackPreconditions.h"

namespace Qavix::Qdk::Services::Track {

using Qavix::Core::Threading::BatcherSettings;

BatcherSettingsPtr BatchedTrackSettings::DefaultNormalPrioritySettings() {
  // Each call makes a new object, so two builders never share their defaults.
  return std::make_shared<BatcherSettings>(2000, 1, 1000, 5.0f, 0);
}

BatcherSettingsPtr BatchedTrackSettings::DefaultHighPrioritySettings() {
  return std::make_shared<BatcherSettings>(10000, 1, 1000, 5.0f, 5);
}

BatchedTrackSettings::BatchedTrackSettings(BatcherSettingsPtr normalPrioritySettings,
                                           BatcherSettingsPtr highPrioritySettings, int maxBatchesSentBeforeFlood,
                                           int maxCallsSentBeforeFlood, int maxCallsQueuedBeforeFlood,
                                           std::chrono::milliseconds floodTime)
    : _isInitialized(true),
      _normalPrioritySettings(std::move(normalPrioritySettings)),
      _highPrioritySettings(std::move(highPrioritySettings)),
      _maxBatchesSentBeforeFlood(maxBatchesSentBeforeFlood),
      _maxCallsSentBeforeFlood(maxCallsSentBeforeFlood),
      _maxCallsQueuedBeforeFlood(maxCallsQueuedBeforeFlood),
      _floodTime(floodTime) {}

// The event carries no detail, so a listener reads the current values from the settings
// themselves.
void BatchedTrackSettings::Changed() {
  SettingsChanged.Raise(this, SettingsChangedEventArgs{});
}

// The new value is stored before the event, so a listener already sees it. Setting 100 over 100
// raises nothing.
void BatchedTrackSettings::SetMaxBatchesSentBeforeFlood(int value) {
  if (value == _maxBatchesSentBeforeFlood) return;
  _maxBatchesSentBeforeFlood = value;
  Changed();
}
void BatchedTrackSettings::SetMaxCallsSentBeforeFlood(int value) {
  if (value == _maxCallsSentBeforeFlood) return;
  _maxCallsSentBeforeFlood = value;
  Changed();
}
void BatchedTrackSettings::SetMaxCallsQueuedBeforeFlood(int value) {
  if (value == _maxCallsQueuedBeforeFlood) return;
  _maxCallsQueuedBeforeFlood = value;
  Changed();
}
void BatchedTrackSettings::SetFloodTime(std::chrono::milliseconds value) {
  if (value == _floodTime) return;
  _floodTime = value;
  Changed();
}

// Only the two pointers need filling here, as the four limits have defaults in the class.
BatchedTrackSettings::Builder::Builder()
    : NormalPrioritySettings(DefaultNormalPrioritySettings()), HighPrioritySettings(DefaultHighPrioritySettings()) {}

BatchedTrackSettings::Builder::Builder(BatcherSettingsPtr normal, BatcherSettingsPtr high, int maxBatchesSent,
                                       int maxCallsSent, int maxCallsQueued, std::chrono::milliseconds floodTime)
    : NormalPrioritySettings(std::move(normal)),
      HighPrioritySettings(std::move(high)),
      MaxBatchesSentBeforeFlood(maxBatchesSent),
      MaxCallsSentBeforeFlood(maxCallsSent),
      MaxCallsQueuedBeforeFlood(maxCallsQueued),
      FloodTime(floodTime) {}

std::shared_ptr<BatchedTrackSettings> BatchedTrackSettings::Builder::Build() const {
  bool ok = TrackPreconditions::Check(NormalPrioritySettings != nullptr, "NormalPrioritySettings");
  // The check stands left of "&& ok" so that it still runs after an earlier failure; with the
  // order swapped, the first failure would skip the rest.
  ok = TrackPreconditions::Check(HighPrioritySettings != nullptr, "HighPrioritySettings") && ok;
  // Zero passes this and the later checks; only negative values fail.
  ok = TrackPreconditions::Check(MaxBatchesSentBeforeFlood >= 0, "MaxBatchesSentBeforeFlood >= 0") && ok;
  ok = TrackPreconditions::Check(MaxCallsSentBeforeFlood >= 0, "MaxCallsSentBeforeFlood >= 0") && ok;
  ok = TrackPreconditions::Check(MaxCallsQueuedBeforeFlood >= 0, "MaxCallsQueuedBeforeFlood >= 0") && ok;
  ok = TrackPreconditions::Check(FloodTime.count() >= 0, "FloodTime.TotalSeconds >= 0") && ok;
  if (!ok) return nullptr;
  // A second Build from the same builder gives separate limits but the same two batcher settings
  // objects.
  return std::make_shared<BatchedTrackSettings>(NormalPrioritySettings, HighPrioritySettings, MaxBatchesSentBeforeFlood,
                                                MaxCallsSentBeforeFlood, MaxCallsQueuedBeforeFlood, FloodTime);
}

}  // namespace Qavix::Qdk::Services::Track
