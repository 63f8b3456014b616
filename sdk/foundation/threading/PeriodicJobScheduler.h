#pragma once

// Turns a fast heartbeat (the main thread's once-per-frame beat) into a slow periodic event:
// on every beat it reads the monotonic clock and raises OnUpdate when at least one interval has
// passed since the last run. The next interval counts from the beat at which a run fired, so a
// run may be late by up to one beat and lateness is never made up; after a long pause of the
// heartbeat exactly one run follows. Setting the device clock back changes nothing, since the
// clock is monotonic. Handler exceptions are discarded (the later handlers of that run are
// skipped). Not thread-safe: everything belongs to the heartbeat's thread.

#include <chrono>
#include <memory>
#include <optional>

#include "engine/tasks/IMonotonicClock.h"
#include "sdk/foundation/threading/IHeartBeat.h"
#include "sdk/foundation/threading/PeriodicJobSchedulerSettings.h"
#include "sdk/foundation/util/Notification.h"

namespace Qavix::Core::Threading {

enum class PeriodicJobSchedulerState { Stopped = 0, Running = 1 };

struct PeriodicJobSchedulerUpdateEventArgs {};

class PeriodicJobSchedulerBase {
 public:
  using UpdateNotification =
      Util::Notification<const PeriodicJobSchedulerBase&, const PeriodicJobSchedulerUpdateEventArgs&>;

  virtual ~PeriodicJobSchedulerBase() = default;
  void Dispose() { Dispose(true); }
  virtual bool Start(std::optional<std::chrono::nanoseconds> initialDelay = std::nullopt) = 0;
  virtual bool Stop() = 0;
  virtual std::chrono::nanoseconds Interval() const = 0;
  virtual void SetInterval(std::chrono::nanoseconds value) = 0;
  virtual PeriodicJobSchedulerState State() const = 0;
  virtual UpdateNotification::Token AddOnUpdate(UpdateNotification::Handler handler) = 0;
  virtual void RemoveOnUpdate(UpdateNotification::Token token) = 0;
  virtual void Dispose(bool disposing) = 0;
};

class PeriodicJobScheduler final : public PeriodicJobSchedulerBase {
 public:
  // A scheduler built from a missing heartbeat or settings, or a non-positive interval, reports
  // the failed preconditions and must not be started.
  PeriodicJobScheduler(std::shared_ptr<IHeartBeat> heartBeat, std::shared_ptr<PeriodicJobSchedulerSettings> settings,
                       Engine::Tasks::IMonotonicClock* clock = nullptr);
  ~PeriodicJobScheduler() override;

  bool Start(std::optional<std::chrono::nanoseconds> initialDelay = std::nullopt) override;
  bool Stop() override;
  std::chrono::nanoseconds Interval() const override;
  void SetInterval(std::chrono::nanoseconds value) override;
  PeriodicJobSchedulerState State() const override;
  UpdateNotification::Token AddOnUpdate(UpdateNotification::Handler handler) override {
    return _onUpdate.Subscribe(std::move(handler));
  }
  void RemoveOnUpdate(UpdateNotification::Token token) override { _onUpdate.Unsubscribe(token); }
  void Dispose(bool disposing) override;
  using PeriodicJobSchedulerBase::Dispose;

 private:
  void OnBeat();
  void RaiseOnUpdate();
  bool CheckNotDisposed() const;
  void Unsubscribe();

  std::shared_ptr<IHeartBeat> _heartBeat;
  std::shared_ptr<PeriodicJobSchedulerSettings> _settings;
  Engine::Tasks::IMonotonicClock& _clock;
  bool _disposed = false;
  bool _updating = false;
  PeriodicJobSchedulerState _state = PeriodicJobSchedulerState::Stopped;
  std::chrono::nanoseconds _runReferenceTimestamp{};
  std::optional<IHeartBeat::Token> _beatToken;
  UpdateNotification _onUpdate;
};

}  // namespace Qavix::Core::Threading
