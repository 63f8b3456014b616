/*
 * Turns an integer reachability value into the online flag and three transition events.
 * ActiveCheck reads the value through the function given at construction and passes it to
 * SetReachability, which updates the flag before raising at most one event.
 */
#include "sdk/foundation/net/ReachabilityNetStatus.h"

#include "sdk/foundation/results/Preconditions.h"

namespace Qavix::Core::Net {

ReachabilityNetStatus::ReachabilityNetStatus(ReachabilityFunc internetReachabilityFunc,
                                             std::shared_ptr<NetSettings> settings,
                                             Threading::ThreadDispatcherBase* threadDispatcher)
    : NetStatusCommon(std::move(settings), threadDispatcher) {
  if (!Preconditions::True(static_cast<bool>(internetReachabilityFunc), "internetReachabilityFunc")) return;
  _internetReachabilityFunc = std::move(internetReachabilityFunc);
}

void ReachabilityNetStatus::SetReachability(int value) {
  if (_disposed) return;
  const int old = _reachability;
  _reachability = value;
  SetIsOnline(value != 0);
  // A change from 1 to 2 raises only the local network event, and 2 to 0 only the lost one. A
  // repeated value matches no branch.
  if (old != 0 && value == 0) {
    _lostReachability.Raise(this);
  } else if ((old == 0 || old == 1) && value == 2) {
    _gainedLocalAreaNet.Raise(this);
  } else if ((old == 0 || old == 2) && value == 1) {
    _gainedCarrierDataNet.Raise(this);
  }
}

bool ReachabilityNetStatus::GetLatestOnlineStatus() {
  if (_disposed) return false;
  // Outside monitoring the function is asked afresh, but only the online flag follows:
  // _reachability stays and none of the three events is raised.
  if (!_monitoring && _internetReachabilityFunc) SetIsOnline(_internetReachabilityFunc() != 0);
  return IsOnline();
}

void ReachabilityNetStatus::StartPeriodicCheck() {
  if (_disposed || _monitoring) return;
  _monitoring = true;
  NetStatusCommon::StartPeriodicCheck();
}

void ReachabilityNetStatus::StopPeriodicCheck() {
  if (!_monitoring) return;
  _periodicCheckRunning = false;
  _monitoring = false;
}

Engine::Tasks::Task<bool> ReachabilityNetStatus::ActiveCheck() {
  if (_internetReachabilityFunc) SetReachability(_internetReachabilityFunc());
  return Engine::Tasks::Task<bool>::FromResult(true);
}

}  // namespace Qavix::Core::Net
