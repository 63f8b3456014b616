#pragma once

// Stands in for the main-thread dispatcher of a test: HTTP completions posted from the network
// thread wait here until the test runs them, one at a time, between pumps of its own queue.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

class PostedCompletions {
 public:
  void Post(std::function<void()> action) {
    {
      std::lock_guard lock(_mutex);
      _actions.push_back(std::move(action));
    }
    _posted.notify_all();
  }

  // Runs `pump` and the posted actions until `done` holds, waiting on posts (never sleeping);
  // false when nothing was posted for `limit` while it did not hold. The limit bounds each wait,
  // not the whole exchange: a long chain of replies on a loaded machine keeps going as long as
  // replies come, and only a network that has gone quiet fails.
  template <typename Pump, typename Predicate>
  bool Settle(Pump pump, Predicate done, std::chrono::seconds limit = std::chrono::seconds(30)) {
    while (true) {
      pump();
      if (done()) { return true; }
      std::unique_lock lock(_mutex);
      if (!_posted.wait_for(lock, limit, [&] { return !_actions.empty(); })) { return done(); }
      auto action = std::move(_actions.front());
      _actions.pop_front();
      lock.unlock();
      action();
    }
  }

 private:
  std::mutex _mutex;
  std::condition_variable _posted;
  std::deque<std::function<void()>> _actions;
};
