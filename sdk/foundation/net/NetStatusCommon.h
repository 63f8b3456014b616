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
// Everything runs on the thread that delivers the web client's events (the main thread); active
// checks complete on pool threads and come back through the dispatcher before touching state.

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

 protected:
  virtual void Dispose(bool disposing);
  void PeriodicCheck();

  std::shared_ptr<NetSettings> _settings;
  Threading::ThreadDispatcherBase* _threadDispatcher = nullptr;
  bool _disposed = false;
  bool _online = false;
  bool _firstCheckPerformed = false;
  float _lagTime = 0;
  bool _checkingRequest = false;
  bool _lagging = false;
  bool _periodicCheckRunning = false;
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
