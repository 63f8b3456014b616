/*
 * Combines tasks, times delays and runs jobs in turn for each identifier. WhenAll and WhenAny
 * attach a continuation to every input and complete one shared source from whichever arrival
 * decides the outcome. Delay starts a timer and, when it ends, posts the outcome through the given
 * dispatcher or the cached one, which a mutex guards. EnqueueExclusive adds a step to its
 * identifier's queue and, if that queue was idle, calls Pump, which from then on is driven by the
 * completions of the steps themselves. CleanupExclusive cuts this chain by marking the queues as
 * dropped.
 */
#include "sdk/foundation/tasks/TaskUtil.h"

#include <atomic>
#include <deque>
#include <map>

#include <unistd.h>

#include "sdk/foundation/results/Preconditions.h"

namespace Qavix::Core::Threading {
// Made on first need by Delay when no dispatcher was ever given (the engine's main-thread one).
ThreadDispatcherBase* CreateDelayFallbackDispatcher();
}  // namespace Qavix::Core::Threading

namespace Qavix::Core::Tasks {

namespace Detail {

// Files one finished task under the record's lock. Since the count is raised under that lock,
// exactly one arrival sees it reach the total: with three tasks the calls return false, false,
// true, whatever threads they come from.
bool WhenAllRecord::Arrive(std::size_t index, const std::shared_ptr<Engine::Tasks::TaskStateBase>& state) {
  std::lock_guard lock(mutex);
  if (state->Status() == TaskStatus::Faulted) {
    exceptions.push_back(state->Exceptions().front());
  } else if (state->Status() == TaskStatus::Canceled) {
    canceled = true;
  } else {
    states[index] = state;
  }
  return ++finishedCount == states.size();
}

}  // namespace Detail

namespace {

// One identifier's pending steps, guarded by the registry's mutex. The object can outlive its map
// entry, because pumps and completions hold it by shared pointer.
struct ExclusiveQueue {
  std::deque<std::function<Task<>()>> steps;  // the front one is running
  // True from the call that finds the queue idle until a pump loop finds it empty: exactly one
  // thread at a time starts this identifier's jobs.
  bool active = false;
  bool starting = false;
  bool finishedWhileStarting = false;
  bool dropped = false;  // forgotten by Cleanup
};

struct ExclusiveRegistry {
  std::mutex mutex;
  std::map<std::string, std::shared_ptr<ExclusiveQueue>> queues;
};

// The registry is never deleted, so a completion that runs during static destruction still finds
// it.
ExclusiveRegistry& Exclusive() {
  static ExclusiveRegistry* registry = new ExclusiveRegistry();
  return *registry;
}

std::atomic<Engine::Tasks::IMonotonicClock*> clockOverride{nullptr};

// On Linux the main thread's id is the process id.
bool OnMainThread() {
  return ::gettid() == ::getpid();
}

std::mutex& DispatcherMutex() {
  static std::mutex mutex;
  return mutex;
}
// Guarded by DispatcherMutex, and to be used only while cachedLifetime can still be locked.
Threading::ThreadDispatcherBase* cachedThreadDispatcher = nullptr;
// Expires with the cached dispatcher, so a delay never posts to one that has been destroyed.
std::weak_ptr<void> cachedLifetime;

// The caller must hold DispatcherMutex, so that pointer and lifetime change together. Null clears
// both.
void CacheDispatcherLocked(Threading::ThreadDispatcherBase* dispatcher) {
  cachedThreadDispatcher = dispatcher;
  cachedLifetime = dispatcher ? dispatcher->Lifetime() : std::weak_ptr<void>();
}

// The cached dispatcher together with a hold on its lifetime, or nothing once it has gone.
std::pair<Threading::ThreadDispatcherBase*, std::shared_ptr<void>> LockCachedDispatcher() {
  std::lock_guard lock(DispatcherMutex());
  std::shared_ptr<void> alive = cachedLifetime.lock();
  if (!alive) return {nullptr, nullptr};
  return {cachedThreadDispatcher, std::move(alive)};
}

// After a cleanup the same identifier may belong to a new queue; comparing the pointers keeps an
// old pump from erasing it.
void EraseIfCurrent(ExclusiveRegistry& registry, const std::string& id, const std::shared_ptr<ExclusiveQueue>& queue) {
  auto it = registry.queues.find(id);
  if (it != registry.queues.end() && it->second == queue) registry.queues.erase(it);
}

// Must be entered without the registry lock, and only by the thread that made the queue active or
// by the completion of its running step.
void Pump(const std::string& id, const std::shared_ptr<ExclusiveQueue>& queue) {
  auto& registry = Exclusive();
  for (;;) {
    std::function<Task<>()> step;
    {
      std::lock_guard lock(registry.mutex);
      if (queue->dropped) return;
      if (queue->steps.empty()) {
        queue->active = false;
        // Going idle and leaving the map happen under one lock, so no step can be added to a queue
        // that nobody pumps any more.
        EraseIfCurrent(registry, id, queue);
        return;
      }
      // Copied, not moved out: the entry stays at the front until its job finishes.
      step = queue->steps.front();
      queue->starting = true;
      queue->finishedWhileStarting = false;
    }
    Task<> job = step();
    job.OnCompleted([id, queue] {
      auto& reg = Exclusive();
      {
        std::lock_guard lock(reg.mutex);
        // Cleanup has already emptied the deque, so popping here would be undefined behaviour.
        if (queue->dropped) return;
        queue->steps.pop_front();
        if (queue->starting) {
          // Three jobs that finish at once take three laps of the loop at the same stack depth,
          // and a fourth lap finds the queue empty.
          queue->finishedWhileStarting = true;
          return;
        }
      }
      Pump(id, queue);
    });
    {
      std::lock_guard lock(registry.mutex);
      queue->starting = false;
      // The lock decides who carries on: a completion that came before starting was cleared left
      // its flag for this loop, and a later one calls Pump itself. Exactly one of them starts the
      // next step.
      if (!queue->finishedWhileStarting) return;
    }
  }
}

}  // namespace

Task<bool> TaskUtil::WhenAll(const std::vector<Task<>>& tasks) {
  CheckTasks(tasks);
  if (tasks.empty()) return Task<bool>::FromResult(true);
  TaskCompletionSource<bool> src;
  auto record = std::make_shared<Detail::WhenAllRecord>(tasks.size());
  for (std::size_t i = 0; i < tasks.size(); ++i) {
    tasks[i].State()->AddContinuation([record, src, i](const std::shared_ptr<Engine::Tasks::TaskStateBase>& s) mutable {
      if (!record->Arrive(i, s)) return;
      // The last arrival has the record to itself. No values are needed here, so the finished
      // states are let go.
      record->states.clear();
      if (!record->exceptions.empty()) {
        src.SetException(std::move(record->exceptions));
      } else if (record->canceled) {
        src.SetCanceled();
      } else {
        src.SetResult(true);
      }
    });
  }
  return src.Task();
}

Task<Task<>> TaskUtil::WhenAny(const std::vector<Task<>>& tasks) {
  CheckTasks(tasks);
  // With no task to finish, the returned task could never complete.
  if (tasks.empty()) throw ArgumentException("The tasks argument contains no tasks.");
  TaskCompletionSource<Task<>> src;
  for (const auto& task : tasks) {
    // Later finishers also get here, and TrySetResult lets them lose quietly. A faulted winner is
    // still delivered as a result, not as a fault of the outer task.
    task.State()->AddContinuation(
        [src](const std::shared_ptr<Engine::Tasks::TaskStateBase>& s) mutable { src.TrySetResult(Task<>(s)); });
  }
  return src.Task();
}

Task<bool> TaskUtil::Delay(int millisecondsDelay, Threading::ThreadDispatcherBase* threadDispatcher) {
  return Delay(std::chrono::milliseconds(millisecondsDelay), Engine::Tasks::CancellationToken(), threadDispatcher);
}

Task<bool> TaskUtil::Delay(int millisecondsDelay, Engine::Tasks::CancellationToken cancellationToken,
                           Threading::ThreadDispatcherBase* threadDispatcher) {
  return Delay(std::chrono::milliseconds(millisecondsDelay), std::move(cancellationToken), threadDispatcher);
}

Task<bool> TaskUtil::Delay(std::chrono::nanoseconds delay, Threading::ThreadDispatcherBase* threadDispatcher) {
  return Delay(delay, Engine::Tasks::CancellationToken(), threadDispatcher);
}

Task<bool> TaskUtil::Delay(std::chrono::nanoseconds delay, Engine::Tasks::CancellationToken cancellationToken,
                           Threading::ThreadDispatcherBase* threadDispatcher) {
  TaskCompletionSource<bool> src;
  {
    std::lock_guard lock(DispatcherMutex());
    if (threadDispatcher != nullptr) CacheDispatcherLocked(threadDispatcher);
    // The fallback is an engine object and marks its thread as the engine's, so only the main
    // thread may make it. A worker's delay waits for whatever dispatcher is cached when it fires.
    if (cachedLifetime.expired() && OnMainThread()) CacheDispatcherLocked(Threading::CreateDelayFallbackDispatcher());
  }
  // Taken now, while the caller's pointer is valid; when the timer fires, the raw pointer alone
  // could not tell whether the dispatcher still exists.
  std::weak_ptr<void> givenLifetime = threadDispatcher ? threadDispatcher->Lifetime() : std::weak_ptr<void>();
  Task<> timer = Task<>::Delay(delay, std::move(cancellationToken), &Clock());
  QTaskExtensions::Callback(
      timer,
      [src, threadDispatcher, givenLifetime](const Task<>& finished) mutable {
        std::pair<Threading::ThreadDispatcherBase*, std::shared_ptr<void>> target{threadDispatcher,
                                                                                  givenLifetime.lock()};
        // Without a given dispatcher the cache is read when the timer ends, so one cached during
        // the wait is used.
        if (threadDispatcher == nullptr) target = LockCachedDispatcher();
        if (target.first == nullptr || !target.second) {
          // The dispatcher that should deliver this delay is gone: nobody is left to run it on.
          src.TrySetCanceled();
          return;
        }
        target.first->Invoke([src, finished]() mutable { QTaskExtensions::MarshalResults(src, finished); });
      },
      "TaskUtil.Delay");
  return src.Task();
}

bool TaskUtil::EnqueueExclusive(const std::string& id, StartStep start, std::string& failure) {
  auto& registry = Exclusive();
  std::shared_ptr<ExclusiveQueue> queue;
  bool idle = false;
  {
    std::lock_guard lock(registry.mutex);
    auto it = registry.queues.find(id);
    if (it == registry.queues.end()) {
      const int count = static_cast<int>(registry.queues.size());
      // Only a new identifier is refused: with 256 pending, a further step for one of them is
      // still queued.
      if (count >= MaxExclusiveTasks) {
        failure = "Too many exclusive tasks are created " + std::to_string(count);
      } else {
        it = registry.queues.emplace(id, std::make_shared<ExclusiveQueue>()).first;
      }
    }
    if (failure.empty()) {
      queue = it->second;
      queue->steps.push_back(std::move(start));
      if (!queue->active) {
        queue->active = true;
        idle = true;
      }
    }
  }
  if (!failure.empty()) {
    Preconditions::False(true, "Too many exclusive tasks are created {0}", MaxExclusiveTasks);
    return false;
  }
  // Pump locks the registry itself, so this must stay outside the block above. The step may run,
  // and even finish, before this call returns.
  if (idle) Pump(id, queue);
  return true;
}

// Counts identifiers, not steps: three steps queued under one identifier count as one.
int TaskUtil::ExclusiveTaskCount() {
  auto& registry = Exclusive();
  std::lock_guard lock(registry.mutex);
  return static_cast<int>(registry.queues.size());
}

void TaskUtil::CleanupExclusive() {
  auto& registry = Exclusive();
  std::lock_guard lock(registry.mutex);
  for (auto& entry : registry.queues) {
    // Pumps and completions still holding the queue see this flag and stop.
    entry.second->dropped = true;
    entry.second->steps.clear();
  }
  registry.queues.clear();
}

void TaskUtil::SetClock(Engine::Tasks::IMonotonicClock* clock) {
  clockOverride.store(clock);
}

Engine::Tasks::IMonotonicClock& TaskUtil::Clock() {
  auto* clock = clockOverride.load();
  return clock ? *clock : Engine::Tasks::SystemClock();
}

Threading::ThreadDispatcherBase* TaskUtil::CachedThreadDispatcher() {
  return LockCachedDispatcher().first;
}

void TaskUtil::SetCachedThreadDispatcher(Threading::ThreadDispatcherBase* dispatcher) {
  std::lock_guard lock(DispatcherMutex());
  CacheDispatcherLocked(dispatcher);
}

}  // namespace Qavix::Core::Tasks
