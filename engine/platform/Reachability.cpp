/*
 * Holds the state in one atomic int, which Get and Set convert to and from the enum, starting as
 * reachable over the local network.
 */
#include "engine/platform/Reachability.h"

#include <atomic>

namespace Engine {

namespace {
std::atomic<int> g_reachability{static_cast<int>(NetworkReachability::ReachableViaLocalAreaNetwork)};
}

NetworkReachability Reachability::Get() {
  return static_cast<NetworkReachability>(g_reachability.load());
}
void Reachability::Set(NetworkReachability value) {
  g_reachability.store(static_cast<int>(value));
}

}  // namespace Engine
