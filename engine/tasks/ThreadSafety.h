#pragma once

// Clang's thread-safety analysis (-Wthread-safety): members name the mutex that guards them and
// functions the mutex they expect held, and clang checks every access at compile time. Other
// compilers see empty macros. std::mutex carries no capability attribute in libstdc++, so guarded
// state uses the annotated `Mutex` and `MutexLock` below.

#include <mutex>

#if defined(__clang__)
#define RUZARUVI_THREAD_ANNOTATION(x) __attribute__((x))
#else
#define RUZARUVI_THREAD_ANNOTATION(x)
#endif

#define CAPABILITY(x) RUZARUVI_THREAD_ANNOTATION(capability(x))
#define SCOPED_CAPABILITY RUZARUVI_THREAD_ANNOTATION(scoped_lockable)
#define GUARDED_BY(x) RUZARUVI_THREAD_ANNOTATION(guarded_by(x))
#define PT_GUARDED_BY(x) RUZARUVI_THREAD_ANNOTATION(pt_guarded_by(x))
#define REQUIRES(...) RUZARUVI_THREAD_ANNOTATION(requires_capability(__VA_ARGS__))
#define ACQUIRE(...) RUZARUVI_THREAD_ANNOTATION(acquire_capability(__VA_ARGS__))
#define RELEASE(...) RUZARUVI_THREAD_ANNOTATION(release_capability(__VA_ARGS__))
#define TRY_ACQUIRE(...) RUZARUVI_THREAD_ANNOTATION(try_acquire_capability(__VA_ARGS__))
#define EXCLUDES(...) RUZARUVI_THREAD_ANNOTATION(locks_excluded(__VA_ARGS__))
#define NO_THREAD_SAFETY_ANALYSIS RUZARUVI_THREAD_ANNOTATION(no_thread_safety_analysis)

namespace Engine::Tasks {

template <typename M>
class CAPABILITY("mutex") BasicMutex {
 public:
  void lock() ACQUIRE() { _native.lock(); }
  void unlock() RELEASE() { _native.unlock(); }
  bool try_lock() TRY_ACQUIRE(true) { return _native.try_lock(); }

 private:
  M _native;
};

using Mutex = BasicMutex<std::mutex>;
using RecursiveMutex = BasicMutex<std::recursive_mutex>;

// Holds the mutex for its scope. It can be unlocked and locked again inside that scope, which is
// what std::condition_variable_any does while it waits.
template <typename M>
class SCOPED_CAPABILITY MutexLock {
 public:
  explicit MutexLock(M& mutex) ACQUIRE(mutex) : _mutex(mutex) { _mutex.lock(); }
  ~MutexLock() RELEASE() {
    if (_held) _mutex.unlock();
  }
  MutexLock(const MutexLock&) = delete;
  MutexLock& operator=(const MutexLock&) = delete;

  void lock() ACQUIRE() {
    _mutex.lock();
    _held = true;
  }
  void unlock() RELEASE() {
    _held = false;
    _mutex.unlock();
  }

 private:
  M& _mutex;
  bool _held = true;
};

template <typename M>
MutexLock(M&) -> MutexLock<M>;

}  // namespace Engine::Tasks
