#pragma once

// Sends a request that has no poster, so it completes on the network thread, and blocks until
// OnComplete has run there: true when it did within the timeout.

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "engine/net/HttpRequest.h"

namespace Engine::Net::Testing {

inline bool SendAndWait(HttpRequest& request, std::chrono::seconds timeout) {
  std::mutex mutex;
  std::condition_variable done;
  bool completed = false;
  request.SetOnComplete([&] {
    std::lock_guard lock(mutex);
    completed = true;
    done.notify_all();
  });
  request.Send();
  std::unique_lock lock(mutex);
  return done.wait_for(lock, timeout, [&] { return completed; });
}

}  // namespace Engine::Net::Testing
