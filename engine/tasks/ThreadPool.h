#pragma once

#include <cstddef>
#include <memory>

#include "engine/tasks/UniqueFunction.h"

namespace asio {
class thread_pool;
}

namespace Engine::Tasks {

// A fixed set of worker threads. Work posted here runs in no particular order and on no
// particular thread; order-sensitive work is serialised above this (task locks, single-thread
// dispatchers).
class ThreadPool {
 public:
  explicit ThreadPool(std::size_t threads);
  ~ThreadPool();
  ThreadPool(const ThreadPool&) = delete;
  ThreadPool& operator=(const ThreadPool&) = delete;

  // The shared pool: at least two threads, at most the number of cores.
  static ThreadPool& Default();

  void Post(UniqueFunction<void()> work);
  // Stops taking work and joins the threads once queued work is done.
  void Join();

  bool IsPoolThread() const;
  asio::thread_pool& Context() { return *_pool; }

 private:
  std::unique_ptr<asio::thread_pool> _pool;
};

}  // namespace Engine::Tasks
