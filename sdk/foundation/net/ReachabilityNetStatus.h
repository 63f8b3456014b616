#pragma once

// A network status monitor that trusts the engine's reachability value instead of probing:
// 0 not reachable, 1 reachable over the carrier's data network, 2 over a local area network.

#include <functional>
#include <memory>

#include "sdk/foundation/net/NetStatusCommon.h"

namespace Qavix::Core::Net {

class ReachabilityNetStatus : public NetStatusCommon {
 public:
  using ReachabilityFunc = std::function<int()>;

  ReachabilityNetStatus(ReachabilityFunc internetReachabilityFunc, std::shared_ptr<NetSettings> settings,
                        Threading::ThreadDispatcherBase* threadDispatcher);

  NetStatusEvent& LostReachability() { return _lostReachability; }
  NetStatusEvent& GainedCarrierDataNet() { return _gainedCarrierDataNet; }
  NetStatusEvent& GainedLocalAreaNet() { return _gainedLocalAreaNet; }

  int Reachability() const { return _disposed ? 0 : _reachability; }
  void SetReachability(int value);
  bool GetLatestOnlineStatus();
  void StartPeriodicCheck() override;
  void StopPeriodicCheck() override;
  Engine::Tasks::Task<bool> ActiveCheck() override;

 private:
  ReachabilityFunc _internetReachabilityFunc;
  int _reachability = 0;
  bool _monitoring = false;
  NetStatusEvent _lostReachability;
  NetStatusEvent _gainedCarrierDataNet;
  NetStatusEvent _gainedLocalAreaNet;
};

}  // namespace Qavix::Core::Net
