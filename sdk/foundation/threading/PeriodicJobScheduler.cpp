/*
 * Raises an update event whenever a beat finds that a full interval has passed since the reference
 * time. Start subscribes to the heartbeat and sets that reference; Stop and Dispose unsubscribe.
 * After each beat the scheduler tells the heartbeat when it is next due, so an owner that skips
 * idle beats still wakes in time.
 */
#include "sdk/foundation/threading/PeriodicJobScheduler.h"

#include "sdk/foundation/results/Preconditions.h"

namespace Qavix::Core::Threading {

PeriodicJobScheduler::PeriodicJobScheduler(std::shared_ptr<IHeartBeat> heartBeat,
                                           std::shared_ptr<PeriodicJobSchedulerSettings> settings,
                                           Engine::Tasks::IMonotonicClock* clock)
    : _clock(clock ? *clock : Engine::Tasks::SystemClock()) {
  // All three are checked, so every failure is reported.
  const bool hasBeat = Preconditions::NotNull(heartBeat.get(), "heartBeat");
  const bool hasSettings = Preconditions::NotNull(settings.get(), "settings");
  const bool positive = Preconditions::True(settings && settings->Interval() > std::chrono::nanoseconds::zero(),
                                            "settings.Interval > TimeSpan.Zero");
  // After a failed check both members stay null, and Start then returns false.
  if (hasBeat && hasSettings && positive) {
    _heartBeat = std::move(heartBeat);
    _settings = std::move(settings);
  }
}

PeriodicJobScheduler::~PeriodicJobScheduler() {
  Dispose(true);
}

bool PeriodicJobScheduler::CheckNotDisposed() const {
  return static_cast<bool>(Preconditions::False(_disposed, "disposed"));
}

bool PeriodicJobScheduler::Start(std::optional<std::chrono::nanoseconds> initialDelay) {
  if (!CheckNotDisposed() || _state != PeriodicJobSchedulerState::Stopped) return false;
  if (!_heartBeat || !_settings) return false;
  // Backdated by one interval, so the first beat is due at once. With a 10 s interval and a 3 s
  // initial delay, the reference is 7 s ago and the first run comes 3 s from now.
  _runReferenceTimestamp = _clock.Now() - _settings->Interval();
  if (initialDelay) _runReferenceTimestamp += *initialDelay;
  _beatToken = _heartBeat->AddHeartBeat([this] { OnBeat(); });
  _state = PeriodicJobSchedulerState::Running;
  return true;
}

bool PeriodicJobScheduler::Stop() {
  if (!CheckNotDisposed() || _state != PeriodicJobSchedulerState::Running) return false;
  Unsubscribe();
  _state = PeriodicJobSchedulerState::Stopped;
  return true;
}

std::chrono::nanoseconds PeriodicJobScheduler::Interval() const {
  if (!CheckNotDisposed() || !_settings) return std::chrono::nanoseconds::zero();
  return _settings->Interval();
}

void PeriodicJobScheduler::SetInterval(std::chrono::nanoseconds value) {
  const bool live = CheckNotDisposed();
  const bool positive = Preconditions::True(value > std::chrono::nanoseconds::zero(), "value > TimeSpan.Zero");
  if (live && positive && _settings) _settings->SetInterval(value);
}

PeriodicJobSchedulerState PeriodicJobScheduler::State() const {
  if (!CheckNotDisposed()) return PeriodicJobSchedulerState::Stopped;
  return _state;
}

void PeriodicJobScheduler::Dispose(bool disposing) {
  if (_disposed) return;
  _disposed = true;
  if (disposing) Unsubscribe();
}

void PeriodicJobScheduler::Unsubscribe() {
  if (_heartBeat && _beatToken) _heartBeat->RemoveHeartBeat(*_beatToken);
  _beatToken.reset();
}

void PeriodicJobScheduler::OnBeat() {
  // A beat nested inside a running update is ignored.
  if (!CheckNotDisposed() || _updating) return;
  _updating = true;
  const auto now = _clock.Now();
  if (now - _runReferenceTimestamp >= _settings->Interval()) {
    // Set to now, so missed intervals are not made up: with a 10 s interval, a beat 25 s after the
    // reference runs once, and the next run is due at 35 s.
    _runReferenceTimestamp = now;
    RaiseOnUpdate();
  }
  // The update may have stopped or disposed the scheduler, and then no further beat is wanted.
  if (!_disposed && _beatToken && _settings) {
    _heartBeat->BeatAgainWithin(_runReferenceTimestamp + _settings->Interval() - _clock.Now());
  }
  _updating = false;
}

void PeriodicJobScheduler::RaiseOnUpdate() {
  if (!Preconditions::False(_disposed, "PeriodicJobScheduler was already disposed when calling RaiseOnBatchFlush()")) {
    return;
  }
  try {
    // Exceptions end here so that OnBeat goes on to clear _updating; left set, it would block
    // every later beat.
    _onUpdate.Raise(*this, PeriodicJobSchedulerUpdateEventArgs{});
  } catch (...) {}
}

}  // namespace Qavix::Core::Threading
