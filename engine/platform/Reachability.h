#pragma once

// Network reachability as the host reports it: reachable by default; the harness (`online on|off`) and
// tests switch it. Process-wide and safe to read from any thread, as connectivity checks run on pools.

namespace Engine {

enum class NetworkReachability {
  NotReachable = 0,
  ReachableViaCarrierDataNetwork = 1,
  ReachableViaLocalAreaNetwork = 2
};

class Reachability {
 public:
  static NetworkReachability Get();
  static void Set(NetworkReachability value);
  static bool IsOnline() { return Get() != NetworkReachability::NotReachable; }
  static void SetOnline(bool online) {
    Set(online ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable);
  }
};

}  // namespace Engine
