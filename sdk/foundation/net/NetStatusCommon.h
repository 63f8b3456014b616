#pragma once

// The state machine of the network status monitor and its events.
//
// It starts offline and unchecked. Every assignment of IsOnline raises ConnectionUpdated; the first
// one also raises FirstCheckPerformed; a change raises WentOnline or WentOffline, then
// StatusChanged. Lag uses a single slot: the first request to start while none is timed sets the
// deadline (its start plus LagSignalThresholdFraction of its time-out); any success or error clears
// the slot, and a success records whether the deadline had passed. Times come from the SDK clock
// (TimeUtil::CurrentTime).
//
// Recovery: a request that fails for lack of connectivity sets the monitor offline, and nothing
// else may ever send a request to find out that the network is back (the track service holds its
// batches while offline). So from then on, while offline, a recovery check runs on its own
// back-off: first after PeriodicCheckDelay, then twice as long each time up to MaxRecoveryDelay,
// each wait shortened by a random fifth at most; the check itself decides whether the monitor is
// online again. Going online ends it and resets the back-off.
//
// Everything runs on the thread that delivers the web client's events (the main thread); active
// checks complete on pool threads and come back through the dispatcher before touching state.

#include <chrono>
#include <cstdint>
#include <memory>

#include "sdk/foundation/net/INetStatus.h"
#include "sdk/foundation/net/NetSettings.h"
#include "sdk/foundation/threading/ThreadDispatcherBase.h"

namespace Qavix::Core::Net {

class NetStatusCommon : public NetStatusBase {
 public:
  NetStatusCommon(std::shared_ptr<NetSettings> settings, Threading::ThreadDispatcherBase* threadDispatcher);
  ~NetStatusCommon() override;

  NetStatusEvent& WentOnline() override { return _wentOnline; }
  NetStatusEvent& WentOffline() override { return _wentOffline; }
  NetStatusEvent& StatusChanged() override { return _statusChanged; }
  NetStatusEvent& ConnectionUpdated() override { return _connectionUpdated; }
  NetStatusEvent& FirstCheckPerformed() override { return _firstCheckPerformedEvent; }

  bool IsOnline() const override { return !_disposed && _online; }
  void SetIsOnline(bool online) override;
  bool IsLagging() const override;
  Engine::Tasks::Task<bool> WaitUntilOnline() override;
  Engine::Tasks::Task<bool> RunWhenOnline(std::function<void(bool)> action, float timeoutSeconds) override;
  Engine::Tasks::Task<bool> RunWhenOnline(std::function<void(bool)> action, TimeSpan timeout) override;
  Engine::Tasks::Task<bool> WaitForFirstCheck() override;
  void AfterFirstCheckPerformed(std::function<void(bool)> action) override;
  void StartPeriodicCheck() override;
  void StopPeriodicCheck() override;
  void NotifyRequestStarted(float timeoutSeconds) override;
  void NotifyRequestStarted(TimeSpan timeout) override;
  void NotifyRequestSuccess() override;
  void NotifyRequestSuccess(const WebRequestEventArgs& args) override;
  void NotifyRequestError() override;

  void Dispose() override;
  bool IsDisposed() const { return _disposed; }

  // One probe; its task ends with the online state it found.
  virtual Engine::Tasks::Task<bool> ActiveCheck() = 0;
  // The check run while recovering; by default the active check.
  virtual Engine::Tasks::Task<bool> RecoveryCheck() { return ActiveCheck(); }

  static constexpr std::chrono::nanoseconds MaxRecoveryDelay = std::chrono::minutes(5);
  bool IsRecovering() const { return _recovering; }
  // The wait before the last recovery check that was scheduled; zero when not recovering.
  std::chrono::nanoseconds RecoveryDelay() const { return _recoveryDelay; }

 protected:
  virtual void Dispose(bool disposing);
  void PeriodicCheck();
  // Starts the recovery loop unless it runs or the monitor is online.
  void StartRecovery();

  std::shared_ptr<NetSettings> _settings;
  Threading::ThreadDispatcherBase* _threadDispatcher = nullptr;
  bool _disposed = false;
  bool _online = false;
  bool _firstCheckPerformed = false;
  float _lagTime = 0;
  bool _checkingRequest = false;
  bool _lagging = false;
  bool _periodicCheckRunning = false;
  bool _recovering = false;
  std::chrono::nanoseconds _recoveryDelay{0};
  // Each recovery loop has its own number, so a wait left from an earlier loop ends itself.
  std::uint64_t _recoveryLoop = 0;

 private:
  void ScheduleRecoveryCheck();
  void EndRecovery();

 protected:
  // Lets work that completes later find out whether the monitor still exists.
  std::shared_ptr<NetStatusCommon*> _alive;

 private:
  NetStatusEvent _wentOnline;
  NetStatusEvent _wentOffline;
  NetStatusEvent _statusChanged;
  NetStatusEvent _firstCheckPerformedEvent;
  NetStatusEvent _connectionUpdated;
};

}  // namespace Qavix::Core::Net
