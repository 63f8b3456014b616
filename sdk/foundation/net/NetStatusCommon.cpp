/*
 * Keeps the online, lag and recovery state in plain fields and reports changes through events.
 * Request notifications and probes both end in SetIsOnline, the one method here that changes
 * _online. The periodic loop and the recovery loop each chain a check and a delay through task
 * continuations, which find the monitor again through _alive. The waiting methods hand out tasks
 * that one-shot event handlers complete.
 */
#include "sdk/foundation/net/NetStatusCommon.h"

#include <algorithm>
#include <random>

#include "engine/tasks/TaskCompletionSource.h"
#include "sdk/foundation/net/WebRequestBase.h"
#include "sdk/foundation/results/Preconditions.h"
#include "sdk/foundation/tasks/TaskUtil.h"
#include "sdk/foundation/util/TimeUtil.h"

namespace Qavix::Core::Net {

namespace {

// Subscribes a handler that removes itself before it runs.
void Once(NetStatusEvent& event, std::function<void()> handler) {
  // The token is known only after Subscribe returns, so the handler reads it through shared
  // storage that is filled in afterwards.
  auto token = std::make_shared<NetStatusEvent::Token>(0);
  // A plain pointer is enough, since the handler is stored in this very event and called by it.
  NetStatusEvent* source = &event;
  *token = event.Subscribe([source, token, handler = std::move(handler)](const void*) {
    source->Unsubscribe(*token);
    handler();
  });
}

}  // namespace

// Null settings leave both _settings and _threadDispatcher null, which is why the request and
// recovery methods test _settings. The _alive cell is made in either case.
NetStatusCommon::NetStatusCommon(std::shared_ptr<NetSettings> settings,
                                 Threading::ThreadDispatcherBase* threadDispatcher)
    : _alive(std::make_shared<NetStatusCommon*>(this)) {
  if (!Preconditions::NotNull(settings, "settings")) return;
  _settings = std::move(settings);
  _threadDispatcher = threadDispatcher;
  _checkingRequest = false;
}

// Late continuations may still hold the cell, and the null tells them that the monitor is gone.
NetStatusCommon::~NetStatusCommon() {
  *_alive = nullptr;
}

void NetStatusCommon::SetIsOnline(bool online) {
  if (_disposed) return;
  // The old values are kept because the fields change before the events are raised, so handlers
  // already see the new state. A first assignment of false raises ConnectionUpdated and
  // FirstCheckPerformed but not WentOffline, as the monitor was offline already.
  const bool wasOnline = _online;
  const bool wasChecked = _firstCheckPerformed;
  _online = online;
  _firstCheckPerformed = true;
  _connectionUpdated.Raise(this);
  if (!wasChecked) _firstCheckPerformedEvent.Raise(this);
  if (online) EndRecovery();
  if (wasOnline && !online) {
    _wentOffline.Raise(this);
    _statusChanged.Raise(this);
  } else if (!wasOnline && online) {
    _wentOnline.Raise(this);
    _statusChanged.Raise(this);
  }
}

bool NetStatusCommon::IsLagging() const {
  if (_disposed) return false;
  // A request still in flight counts as lagging as soon as its deadline passes; otherwise the
  // verdict of the last finished request stands.
  if (_checkingRequest && Util::TimeUtil::CurrentTime() >= _lagTime) return true;
  return _lagging;
}

Engine::Tasks::Task<bool> NetStatusCommon::WaitUntilOnline() {
  if (_disposed) return Engine::Tasks::Task<bool>::FromResult(false);
  if (_online) return Engine::Tasks::Task<bool>::FromResult(true);
  Engine::Tasks::TaskCompletionSource<bool> source;
  Once(_wentOnline, [source]() mutable { source.TrySetResult(true); });
  return source.Task();
}

Engine::Tasks::Task<bool> NetStatusCommon::RunWhenOnline(std::function<void(bool)> action, float timeoutSeconds) {
  return RunWhenOnline(std::move(action), NetSettings::SecondsToTimeSpan(timeoutSeconds));
}

// The action gets true when the monitor came online in time and false on a time-out. On a disposed
// monitor it is not called at all.
Engine::Tasks::Task<bool> NetStatusCommon::RunWhenOnline(std::function<void(bool)> action, TimeSpan timeout) {
  if (_disposed) return Engine::Tasks::Task<bool>::FromResult(false);
  return Tasks::QTaskExtensions::CallbackWithTimeout(
      WaitUntilOnline(),
      [action = std::move(action)](const Engine::Tasks::Task<bool>&, bool timedOut) {
        if (action) action(!timedOut);
      },
      std::chrono::duration_cast<std::chrono::nanoseconds>(timeout), _threadDispatcher);
}

Engine::Tasks::Task<bool> NetStatusCommon::WaitForFirstCheck() {
  if (_disposed) return Engine::Tasks::Task<bool>::FromResult(false);
  if (_firstCheckPerformed) return Engine::Tasks::Task<bool>::FromResult(true);
  Engine::Tasks::TaskCompletionSource<bool> source;
  Once(_firstCheckPerformedEvent, [source]() mutable { source.TrySetResult(true); });
  return source.Task();
}

// Runs the action at once, inside this call, if a check has already been made. Otherwise it runs
// after the first one, with false if the monitor is gone by then.
void NetStatusCommon::AfterFirstCheckPerformed(std::function<void(bool)> action) {
  if (_disposed || !action) return;
  if (_firstCheckPerformed) {
    action(IsOnline());
    return;
  }
  std::weak_ptr<NetStatusCommon*> alive = _alive;
  WaitForFirstCheck().ContinueWith([alive, action](const Engine::Tasks::Task<>&) {
    auto self = alive.lock();
    action(self && *self ? (*self)->IsOnline() : false);
  });
}

void NetStatusCommon::StartPeriodicCheck() {
  if (_disposed || _periodicCheckRunning) return;
  _periodicCheckRunning = true;
  PeriodicCheck();
}

// Only clears the flag. A check in flight is not cancelled, and the loop reads the flag at its
// next step.
void NetStatusCommon::StopPeriodicCheck() {
  _periodicCheckRunning = false;
}

void NetStatusCommon::PeriodicCheck() {
  if (_disposed || !_periodicCheckRunning) return;
  std::weak_ptr<NetStatusCommon*> alive = _alive;
  // The delay starts after the check has finished, so a slow check pushes the next one back
  // instead of overlapping it.
  ActiveCheck().ContinueWith([alive](const Engine::Tasks::Task<>&) {
    auto self = alive.lock();
    if (!self || !*self) return;
    NetStatusCommon* status = *self;
    if (status->_disposed || !status->_periodicCheckRunning) return;
    const auto delay =
        std::chrono::duration_cast<std::chrono::nanoseconds>(status->_settings->PeriodicCheckDelayTimeSpan());
    Tasks::TaskUtil::Delay(delay, status->_threadDispatcher).ContinueWith([alive](const Engine::Tasks::Task<>&) {
      auto again = alive.lock();
      if (again && *again) (*again)->PeriodicCheck();
    });
  });
}

void NetStatusCommon::NotifyRequestStarted(float timeoutSeconds) {
  NotifyRequestStarted(NetSettings::SecondsToTimeSpan(timeoutSeconds));
}

void NetStatusCommon::NotifyRequestStarted(TimeSpan timeout) {
  if (_disposed || _checkingRequest || !_settings) return;
  // At clock time 100, with a fraction of 0.5 and a time-out of 20 s, the deadline is 110.
  _lagTime =
      Util::TimeUtil::CurrentTime() + _settings->LagSignalThresholdFraction() * NetSettings::TimeSpanToSeconds(timeout);
  _checkingRequest = true;
}

void NetStatusCommon::NotifyRequestSuccess() {
  NotifyRequestSuccess(WebRequestEventArgs());
}

void NetStatusCommon::NotifyRequestSuccess(const WebRequestEventArgs& args) {
  if (_disposed) return;
  // A local request proves nothing about the network.
  if (!(args.Request && args.Request->Url().rfind("file://", 0) == 0)) SetIsOnline(true);
  const bool passed = _checkingRequest && Util::TimeUtil::CurrentTime() >= _lagTime;
  _checkingRequest = false;
  _lagging = passed;
}

void NetStatusCommon::NotifyRequestError() {
  if (_disposed) return;
  // Must come before StartRecovery, which returns at once while _online is true.
  SetIsOnline(false);
  _checkingRequest = false;
  _lagging = false;
  StartRecovery();
}

void NetStatusCommon::StartRecovery() {
  // A recovery request that fails comes back here through NotifyRequestError. The _recovering test
  // stops it from resetting the back-off.
  if (_disposed || _online || _recovering || !_settings) return;
  _recovering = true;
  ++_recoveryLoop;
  _recoveryDelay = std::chrono::nanoseconds::zero();
  ScheduleRecoveryCheck();
}

// The pending wait is not cancelled; it finds out for itself when it ends.
void NetStatusCommon::EndRecovery() {
  _recovering = false;
  _recoveryDelay = std::chrono::nanoseconds::zero();
}

void NetStatusCommon::ScheduleRecoveryCheck() {
  auto first = std::chrono::duration_cast<std::chrono::nanoseconds>(_settings->PeriodicCheckDelayTimeSpan());
  if (first <= std::chrono::nanoseconds::zero()) first = std::chrono::seconds(1);
  // With a first delay of 30 s the waits are 30, 60, 120, 240 and then 300 s. The stored value is
  // the one before jitter, so the shortening does not build up: a delay of 60 s waits between 48
  // and 60 s.
  _recoveryDelay =
      _recoveryDelay <= std::chrono::nanoseconds::zero() ? first : std::min(_recoveryDelay * 2, MaxRecoveryDelay);
  thread_local std::minstd_rand random{std::random_device{}()};
  std::uniform_real_distribution<double> jitter(0.8, 1.0);
  const auto wait =
      std::chrono::nanoseconds(static_cast<std::int64_t>(static_cast<double>(_recoveryDelay.count()) * jitter(random)));
  std::weak_ptr<NetStatusCommon*> alive = _alive;
  const std::uint64_t loop = _recoveryLoop;
  // Each step goes on only while the monitor exists, this loop is the current one and it is offline.
  auto current = [alive, loop]() -> NetStatusCommon* {
    auto self = alive.lock();
    // The loop number is compared before EndRecovery can be called. If the monitor goes online and
    // offline again during a wait of loop 1, that wait finds loop 2 and leaves the newer recovery
    // alone.
    if (!self || !*self || (*self)->_recoveryLoop != loop) return nullptr;
    NetStatusCommon* status = *self;
    if (status->_disposed || status->_online) {
      status->EndRecovery();
      return nullptr;
    }
    return status;
  };
  Tasks::TaskUtil::Delay(wait, _threadDispatcher).ContinueWith([current](const Engine::Tasks::Task<>&) {
    NetStatusCommon* status = current();
    if (!status) return;
    status->RecoveryCheck().ContinueWith([current](const Engine::Tasks::Task<>& check) {
      (void)check.Exception();
      // Asked again because the check may have set the monitor online, or the monitor may have
      // gone meanwhile.
      if (NetStatusCommon* again = current()) again->ScheduleRecoveryCheck();
    });
  });
}

void NetStatusCommon::Dispose() {
  Dispose(true);
}

void NetStatusCommon::Dispose(bool disposing) {
  if (_disposed) return;
  _disposed = true;
  if (disposing) StopPeriodicCheck();
}

}  // namespace Qavix::Core::Net
