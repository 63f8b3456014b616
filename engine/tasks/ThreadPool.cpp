#include "engine/tasks/ThreadPool.h"

#include <algorithm>
#include <thread>

// Asio's handler recycling uses atomic_thread_fence, which GCC warns the thread sanitizer cannot
// see; our own data is ordered by the task states' locks and atomics, never by those fences.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wtsan"
#endif
#include <asio/post.hpp>
#include <asio/thread_pool.hpp>

#include "engine/tasks/TaskState.h"

namespace Engine::Tasks {

namespace {
thread_local const ThreadPool* currentPool = nullptr;
}

ThreadPool::ThreadPool(std::size_t threads) : _pool(std::make_unique<asio::thread_pool>(threads)) {}

ThreadPool::~ThreadPool() {
  Join();
}

ThreadPool& ThreadPool::Default() {
  // Never destroyed: pool threads may still be finishing work while static objects are torn
  // down at exit, and joining them from a static destructor could wait on work that needs those
  // objects.
  // The game's pool work is short (checks, encoding, file hand-offs), so a few threads serve it; a
  // card game should not hold a thread per core.
  static ThreadPool* pool = new ThreadPool(std::clamp<std::size_t>(std::thread::hardware_concurrency() / 2, 2, 4));
  return *pool;
}

void ThreadPool::Post(UniqueFunction<void()> work) {
  asio::post(*_pool, [this, work = std::move(work)]() mutable {
    const ThreadPool* previous = currentPool;
    currentPool = this;
    try {
      work();
    } catch (...) {
      // An exception leaving a pool thread would end the process; it is reported instead.
      ReportUnobservedFault({std::current_exception()});
    }
    currentPool = previous;
  });
}

void ThreadPool::Join() {
  if (_pool) _pool->join();
}

bool ThreadPool::IsPoolThread() const {
  return currentPool == this;
}

}  // namespace Engine::Tasks
