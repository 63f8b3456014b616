#pragma once

// Retries of failed service requests, by identifier.
//
// Policy: a retry waits its interval in game time, then runs its callback once when the device is
// online; while offline it keeps waiting in steps of the same interval, without a limit. A retry
// whose identifier is already waiting is dropped, so failures that pile up during one wait lead to
// one new request. The waits run as routines on the operations root and end with it; the
// identifiers are forgotten then too.

#include <functional>
#include <set>
#include <string>

class OperationServiceUtils {
 public:
  static void RetryInIntervals(float interval, std::function<void()> callback, std::string identifier);

  // The identifiers of the retries that are waiting; main thread only.
  static std::set<std::string>& ActiveRequests();

  // Pages the game opens come from settings or remote configuration: only https addresses are
  // taken; anything else is refused with a warning.
  static bool IsHttpsAddress(const std::string& address);
  static void OpenHttpsAddress(const std::string& address);
};
