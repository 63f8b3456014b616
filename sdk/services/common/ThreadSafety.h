#pragma once

// Clang's thread-safety annotations for the services' own locked state, and a mutex the analysis
// understands (the standard library's is not annotated). Elsewhere the macros expand to nothing.
// Each macro is defined only when no other header of the program has defined it already.

#include <mutex>

#if defined(__clang__)
#define QAVIX_THREAD_ANNOTATION(x) __attribute__((x))
#else
#define QAVIX_THREAD_ANNOTATION(x)
#endif

#ifndef CAPABILITY
#define CAPABILITY(x) QAVIX_THREAD_ANNOTATION(capability(x))
#endif
#ifndef SCOPED_CAPABILITY
#define SCOPED_CAPABILITY QAVIX_THREAD_ANNOTATION(scoped_lockable)
#endif
#ifndef GUARDED_BY
#define GUARDED_BY(x) QAVIX_THREAD_ANNOTATION(guarded_by(x))
#endif
#ifndef REQUIRES
#define REQUIRES(...) QAVIX_THREAD_ANNOTATION(requires_capability(__VA_ARGS__))
#endif
#ifndef EXCLUDES
#define EXCLUDES(...) QAVIX_THREAD_ANNOTATION(locks_excluded(__VA_ARGS__))
#endif
#ifndef ACQUIRE
#define ACQUIRE(...) QAVIX_THREAD_ANNOTATION(acquire_capability(__VA_ARGS__))
#endif
#ifndef RELEASE
#define RELEASE(...) QAVIX_THREAD_ANNOTATION(release_capability(__VA_ARGS__))
#endif

namespace Qavix::Qdk::Services::Common {

// std::mutex, known to the analysis as a capability. Usable with std::condition_variable_any.
class CAPABILITY("mutex") AnnotatedMutex {
 public:
  void lock() ACQUIRE() { _mutex.lock(); }
  void unlock() RELEASE() { _mutex.unlock(); }

 private:
  std::mutex _mutex;
};

// Holds an AnnotatedMutex for a scope; may be let go and taken again inside it (condition waits).
class SCOPED_CAPABILITY AnnotatedLock {
 public:
  explicit AnnotatedLock(AnnotatedMutex& mutex) ACQUIRE(mutex) : _mutex(mutex) { _mutex.lock(); }
  ~AnnotatedLock() RELEASE() {
    if (_held) _mutex.unlock();
  }
  AnnotatedLock(const AnnotatedLock&) = delete;
  AnnotatedLock& operator=(const AnnotatedLock&) = delete;

  // The BasicLockable face, for std::condition_variable_any.
  void lock() ACQUIRE() {
    _mutex.lock();
    _held = true;
  }
  void unlock() RELEASE() {
    _held = false;
    _mutex.unlock();
  }

 private:
  AnnotatedMutex& _mutex;
  bool _held = true;
};

}  // namespace Qavix::Qdk::Services::Common
