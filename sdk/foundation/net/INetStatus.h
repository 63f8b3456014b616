/*
 * Declares the contract for a connectivity monitor: request code reports starts, successes and
 * errors through the Notify calls, while other code reads the state, subscribes to the events or
 * hands in an action to run later. NetStatusBase is the form owners hold, because it adds disposal
 * to the interface.
 */
#pragma once

#include <chrono>
#include <functional>

#include "engine/tasks/Task.h"
#include "sdk/foundation/net/WebRequestEventArgs.h"
#include "sdk/foundation/util/Notification.h"

namespace Qavix::Core::Net {

// Raised with the monitor as sender and no data.
using NetStatusEvent = Util::Notification<const void*>;

// Whether the device is online and whether requests lag.
class INetStatus {
 public:
  using TimeSpan = std::chrono::milliseconds;

  virtual ~INetStatus() = default;

  virtual NetStatusEvent& WentOnline() = 0;
  virtual NetStatusEvent& WentOffline() = 0;
  virtual NetStatusEvent& StatusChanged() = 0;
  virtual NetStatusEvent& ConnectionUpdated() = 0;
  virtual NetStatusEvent& FirstCheckPerformed() = 0;

  virtual bool IsOnline() const = 0;
  virtual void SetIsOnline(bool online) = 0;
  virtual bool IsLagging() const = 0;
  virtual Engine::Tasks::Task<bool> WaitUntilOnline() = 0;
  virtual Engine::Tasks::Task<bool> RunWhenOnline(std::function<void(bool)> action, float timeoutSeconds) = 0;
  // A bare number picks the float overload, since a chrono span is not built implicitly from a
  // number: 5 means five seconds, while seconds(5) arrives here as 5000 ms.
  virtual Engine::Tasks::Task<bool> RunWhenOnline(std::function<void(bool)> action, TimeSpan timeout) = 0;
  virtual Engine::Tasks::Task<bool> WaitForFirstCheck() = 0;
  virtual void AfterFirstCheckPerformed(std::function<void(bool)> action) = 0;
  virtual void StartPeriodicCheck() = 0;
  virtual void StopPeriodicCheck() = 0;
  virtual void NotifyRequestStarted(float timeoutSeconds) = 0;
  virtual void NotifyRequestStarted(TimeSpan timeout) = 0;
  virtual void NotifyRequestSuccess() = 0;
  virtual void NotifyRequestSuccess(const WebRequestEventArgs& args) = 0;
  virtual void NotifyRequestError() = 0;
};

class NetStatusBase : public INetStatus {
 public:
  // Must be spelled out, because declaring the deleted copy constructor suppresses the implicit
  // default one that derived monitors need.
  NetStatusBase() = default;
  NetStatusBase(const NetStatusBase&) = delete;
  NetStatusBase& operator=(const NetStatusBase&) = delete;
  virtual void Dispose() = 0;
};

}  // namespace Qavix::Core::Net
