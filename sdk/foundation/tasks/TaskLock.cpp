#include "sdk/foundation/tasks/TaskLock.h"

namespace Qavix::Core::Tasks {

struct TaskLock::Inner {
  mutable std::mutex mutex;
  std::deque<Job> queue;  // the front entry is the running job
  // True from the Lock() that finds the lock idle until a pump loop finds the queue empty: exactly
  // one thread at a time starts jobs.
  bool active = false;
  // Set while the pump loop is starting the front job; a completion that arrives inside that call
  // leaves the next start to the loop instead of nesting another one.
  bool starting = false;
  bool finishedWhileStarting = false;
};

TaskLock::TaskLock() : _inner(std::make_shared<Inner>()) {}

std::size_t TaskLock::QueuedCount() const {
  std::lock_guard lock(_inner->mutex);
  return _inner->queue.size();
}

void TaskLock::Enqueue(Job job) {
  bool start = false;
  {
    std::lock_guard lock(_inner->mutex);
    _inner->queue.push_back(std::move(job));
    if (!_inner->active) {
      _inner->active = true;
      start = true;
    }
  }
  if (start) Pump(_inner);
}

void TaskLock::Pump(const std::shared_ptr<Inner>& inner) {
  for (;;) {
    Job front;
    {
      std::lock_guard lock(inner->mutex);
      if (inner->queue.empty()) {
        inner->active = false;
        return;
      }
      front = inner->queue.front();
      inner->starting = true;
      inner->finishedWhileStarting = false;
    }
    Started started = front();
    started.task.OnCompleted([inner, complete = std::move(started.complete)] {
      complete();
      {
        std::lock_guard lock(inner->mutex);
        inner->queue.pop_front();
        if (inner->starting) {
          inner->finishedWhileStarting = true;
          return;
        }
      }
      // The job finished later, on this thread: this thread now carries the queue on.
      Pump(inner);
    });
    {
      std::lock_guard lock(inner->mutex);
      inner->starting = false;
      if (!inner->finishedWhileStarting) return;  // the job is running; its completion pumps on
    }
  }
}

}  // namespace Qavix::Core::Tasks
