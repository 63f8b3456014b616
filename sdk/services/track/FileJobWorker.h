#pragma once

// The worker thread of one file job store: runs posted actions one at a time, in posting order,
// off the main thread. At `capacity` actions waiting or running, a poster blocks until one has
// finished, so a slow disk caps memory instead of losing jobs. An action that throws ends only
// itself. An action posted from the worker itself runs at once, nested.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "sdk/services/common/ThreadSafety.h"

namespace Qavix::Qdk::Services::Track {

class FileJobWorker {
 public:
  static constexpr std::chrono::milliseconds CoalesceWindow{1};

  explicit FileJobWorker(std::size_t capacity);
  ~FileJobWorker();
  FileJobWorker(const FileJobWorker&) = delete;
  FileJobWorker& operator=(const FileJobWorker&) = delete;

  // False once stopped (the action is dropped).
  bool Invoke(std::function<void()> action) EXCLUDES(_mutex);
  // Blocks until every action posted so far has run.
  void WaitToFinish() EXCLUDES(_mutex);
  // Runs what is queued, then ends the thread. Later posts are dropped.
  void Stop() EXCLUDES(_mutex);
  // Actions waiting or running.
  std::size_t Pending() const EXCLUDES(_mutex);

 private:
  void Run() EXCLUDES(_mutex);

  const std::size_t _capacity;
  mutable Common::AnnotatedMutex _mutex;
  std::condition_variable_any _wake;      // the worker waits for work
  std::condition_variable_any _progress;  // posters wait for room, waiters for the end of work
  std::deque<std::function<void()>> _queue GUARDED_BY(_mutex);
  std::size_t _running GUARDED_BY(_mutex) = 0;
  std::size_t _waiters GUARDED_BY(_mutex) = 0;  // threads waiting on _progress
  bool _stopping GUARDED_BY(_mutex) = false;
  bool _workerWaiting GUARDED_BY(_mutex) = false;
  std::thread _thread;
};

}  // namespace Qavix::Qdk::Services::Track
