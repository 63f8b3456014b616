#include "engine/tasks/TaskState.h"

#include "engine/platform/Debug.h"

#include <cstdio>
#include <deque>
#include <exception>
#include <string>

namespace Engine::Tasks {

namespace {

std::atomic<std::uint64_t> nextTaskId{1};

// A pending chain of ContinueWith links finishes one link inside the previous one's finishing
// call. Past this depth the links are queued and run by the outermost finishing call of the
// thread, in a loop, so a chain of any length needs a bounded stack.
constexpr int MaxInlineDepth = 256;

struct DeferredContinuations {
  std::shared_ptr<TaskStateBase> state;
  std::vector<TaskStateBase::Continuation> continuations;
};

thread_local int inlineDepth = 0;
thread_local std::deque<DeferredContinuations>* deferred = nullptr;

// A pending chain is freed the same way: each link's continuation owns the next link's state, so
// freeing them by recursion would need stack in proportion to the chain. The outermost destructor
// of the thread frees the continuations that further destructors hand it, one list at a time.
thread_local std::vector<std::vector<TaskStateBase::Continuation>>* toFree = nullptr;

void FreeContinuations(std::vector<TaskStateBase::Continuation>& continuations) {
  if (continuations.empty()) return;
  if (toFree != nullptr) {
    toFree->push_back(std::move(continuations));
    return;
  }
  std::vector<std::vector<TaskStateBase::Continuation>> pending;
  toFree = &pending;
  pending.push_back(std::move(continuations));
  while (!pending.empty()) {
    std::vector<TaskStateBase::Continuation> next = std::move(pending.back());
    pending.pop_back();
    next.clear();
  }
  toFree = nullptr;
}

std::mutex& HookMutex() {
  static std::mutex mutex;
  return mutex;
}

UnobservedFaultHook& Hook() {
  static UnobservedFaultHook hook;
  return hook;
}

// As an engine error, so the line reaches the file log as well as stderr.
void DefaultReport(const std::vector<std::exception_ptr>& exceptions) {
  for (const auto& e : exceptions) {
    try {
      std::rethrow_exception(e);
    } catch (const std::exception& ex) {
      Debug::LogError(std::string("Unobserved task fault: ") + ex.what());
    } catch (...) { Debug::LogError("Unobserved task fault of an unknown type"); }
  }
}

}  // namespace

const char* ToString(TaskStatus status) {
  switch (status) {
    case TaskStatus::Created:
      return "Created";
    case TaskStatus::WaitingForActivation:
      return "WaitingForActivation";
    case TaskStatus::WaitingToRun:
      return "WaitingToRun";
    case TaskStatus::Running:
      return "Running";
    case TaskStatus::WaitingForChildrenToComplete:
      return "WaitingForChildrenToComplete";
    case TaskStatus::RanToCompletion:
      return "RanToCompletion";
    case TaskStatus::Canceled:
      return "Canceled";
    case TaskStatus::Faulted:
      return "Faulted";
  }
  return "Unknown";
}

UnobservedFaultHook SetUnobservedFaultHook(UnobservedFaultHook hook) {
  std::lock_guard lock(HookMutex());
  UnobservedFaultHook previous = std::move(Hook());
  Hook() = std::move(hook);
  return previous;
}

void ReportUnobservedFault(const std::vector<std::exception_ptr>& exceptions) {
  UnobservedFaultHook hook;
  {
    std::lock_guard lock(HookMutex());
    hook = Hook();
  }
  // The hook runs from destructors and completion paths: nothing it throws may escape.
  try {
    if (hook) {
      hook(exceptions);
    } else {
      DefaultReport(exceptions);
    }
  } catch (...) {}
}

TaskStateBase::TaskStateBase(TaskStatus initial)
    : _id(nextTaskId.fetch_add(1, std::memory_order_relaxed)), _status(initial) {}

TaskStateBase::~TaskStateBase() {
  if (_status.load(std::memory_order_acquire) == TaskStatus::Faulted && !_observed.load(std::memory_order_acquire)) {
    ReportUnobservedFault(_exceptions);
  }
  FreeContinuations(_continuations);
}

const std::vector<std::exception_ptr>& TaskStateBase::Exceptions() {
  MarkObserved();
  // Written once under the lock before the final status is published; the acquire load of the
  // status by the caller (IsFaulted) orders this read.
  static const std::vector<std::exception_ptr> none;
  return Status() == TaskStatus::Faulted ? _exceptions : none;
}

void TaskStateBase::AddContinuation(Continuation continuation) {
  {
    std::lock_guard lock(_mutex);
    if (!IsFinal(_status.load(std::memory_order_relaxed))) {
      _continuations.push_back(std::move(continuation));
      return;
    }
  }
  std::vector<Continuation> one;
  one.push_back(std::move(continuation));
  RunContinuations(one);
}

bool TaskStateBase::TrySetCanceled() {
  return TryFinish(TaskStatus::Canceled, [] {});
}

bool TaskStateBase::TrySetException(std::vector<std::exception_ptr> exceptions) {
  if (exceptions.empty()) {
    exceptions.push_back(
        std::make_exception_ptr(std::invalid_argument("A task was faulted with an empty list of exceptions.")));
  }
  return TryFinish(TaskStatus::Faulted, [&] { _exceptions = std::move(exceptions); });
}

bool TaskStateBase::TryMarkRunning() {
  std::lock_guard lock(_mutex);
  if (_status.load(std::memory_order_relaxed) != TaskStatus::WaitingToRun) return false;
  _status.store(TaskStatus::Running, std::memory_order_release);
  return true;
}

void TaskStateBase::Wait() {
  std::unique_lock lock(_mutex);
  _finished.wait(lock, [this] { return IsFinal(_status.load(std::memory_order_relaxed)); });
}

bool TaskStateBase::WaitFor(std::chrono::nanoseconds timeout) {
  std::unique_lock lock(_mutex);
  if (timeout <= std::chrono::nanoseconds::zero()) { return IsFinal(_status.load(std::memory_order_relaxed)); }
  return _finished.wait_for(lock, timeout, [this] { return IsFinal(_status.load(std::memory_order_relaxed)); });
}

void TaskStateBase::RunEach(const std::shared_ptr<TaskStateBase>& self, std::vector<Continuation>& continuations) {
  for (auto& continuation : continuations) {
    try {
      continuation(self);
    } catch (...) {
      // Library continuations never throw; a raw one that does must not stop the others.
      ReportUnobservedFault({std::current_exception()});
    }
  }
}

void TaskStateBase::RunContinuations(std::vector<Continuation>& continuations) {
  if (continuations.empty()) return;
  auto self = shared_from_this();
  if (inlineDepth >= MaxInlineDepth) {
    deferred->push_back({std::move(self), std::move(continuations)});
    return;
  }
  std::deque<DeferredContinuations> local;
  const bool outermost = deferred == nullptr;
  if (outermost) deferred = &local;
  ++inlineDepth;
  RunEach(self, continuations);
  --inlineDepth;
  if (!outermost) return;
  while (!local.empty()) {
    DeferredContinuations next = std::move(local.front());
    local.pop_front();
    ++inlineDepth;
    RunEach(next.state, next.continuations);
    --inlineDepth;
  }
  deferred = nullptr;
}

}  // namespace Engine::Tasks
