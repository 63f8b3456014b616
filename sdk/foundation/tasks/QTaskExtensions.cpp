#include "sdk/foundation/tasks/QTaskExtensions.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <map>
#include <vector>

namespace Qavix::Core::Tasks {

namespace {

std::atomic<bool> enableCallbackException{false};

// Keyed by the antecedent's identity. Tracing may be switched on while tasks finish on pool
// threads, so the map is guarded.
struct TraceMap {
  std::mutex mutex;
  std::map<std::uint64_t, std::vector<std::shared_ptr<QTaskExtensions::CallbackInfo>>> infos;
};

TraceMap& Traces() {
  static TraceMap* traces = new TraceMap();
  return *traces;
}

void AppendTrace(std::map<std::uint64_t, std::vector<std::shared_ptr<QTaskExtensions::CallbackInfo>>>& infos,
                 const Task<>& task, const std::string& indent, std::string& out) {
  auto it = infos.find(task.Id());
  if (it == infos.end()) return;
  for (const auto& info : it->second) {
    out += indent;
    out += info->Method;
    out += "\n";
    AppendTrace(infos, info->Task, indent + "\t", out);
  }
}

}  // namespace

bool QTaskExtensions::EnableCallbackException() {
  return enableCallbackException.load(std::memory_order_acquire);
}

void QTaskExtensions::SetEnableCallbackException(bool value) {
  enableCallbackException.store(value, std::memory_order_release);
}

int QTaskExtensions::CallbackInfosCount() {
  auto& traces = Traces();
  std::lock_guard lock(traces.mutex);
  return static_cast<int>(traces.infos.size());
}

bool QTaskExtensions::IsCallbackException(const std::exception_ptr& e) {
  if (!e) return false;
  try {
    std::rethrow_exception(e);
  } catch (const CallbackException&) { return true; } catch (...) {
    return false;
  }
}

Task<bool> QTaskExtensions::SynchronousUnwrap(const Task<Task<>>& task) {
  TaskCompletionSource<bool> src;
  task.State()->AddContinuation([src](const std::shared_ptr<Engine::Tasks::TaskStateBase>& s) mutable {
    const Task<Task<>> outer(std::static_pointer_cast<TaskState<Task<>>>(s));
    if (outer.IsFaulted()) {
      src.SetException(outer.FirstException());
    } else if (outer.IsCanceled()) {
      src.SetCanceled();
    } else if (const Task<>& inner = outer.Result(); !inner.IsValid()) {
      src.SetCanceled();
    } else {
      inner.State()->AddContinuation([src](const std::shared_ptr<Engine::Tasks::TaskStateBase>& i) mutable {
        const Task<> finished(i);
        if (finished.IsFaulted()) {
          src.SetException(finished.FirstException());
        } else if (finished.IsCanceled()) {
          src.SetCanceled();
        } else {
          src.SetResult(true);
        }
      });
    }
  });
  return src.Task();
}

std::string QTaskExtensions::GetCallbackTrace(const Task<>& task) {
  std::string out = "Callback trace:\n";
  auto& traces = Traces();
  std::lock_guard lock(traces.mutex);
  AppendTrace(traces.infos, task, "\t", out);
  return out;
}

std::shared_ptr<QTaskExtensions::CallbackInfo> QTaskExtensions::AddCallbackTrace(const Task<>& task, const char* method,
                                                                                 const Task<>& callbackTask) {
  if (!EnableCallbackException()) return nullptr;
  auto& traces = Traces();
  std::lock_guard lock(traces.mutex);
  auto it = traces.infos.find(task.Id());
  if (it == traces.infos.end()) {
    if (static_cast<int>(traces.infos.size()) >= MaxCallbackInfos) return nullptr;
    it = traces.infos.emplace(task.Id(), std::vector<std::shared_ptr<CallbackInfo>>{}).first;
  }
  auto info = std::make_shared<CallbackInfo>(method ? method : "", callbackTask);
  it->second.push_back(info);
  return info;
}

void QTaskExtensions::RemoveCallbackTrace(const Task<>& task, const std::shared_ptr<CallbackInfo>& callbackInfo) {
  if (!EnableCallbackException()) return;
  auto& traces = Traces();
  std::lock_guard lock(traces.mutex);
  auto it = traces.infos.find(task.Id());
  if (it == traces.infos.end()) return;
  auto& list = it->second;
  if (callbackInfo) list.erase(std::remove(list.begin(), list.end(), callbackInfo), list.end());
  if (list.empty()) traces.infos.erase(it);
}

}  // namespace Qavix::Core::Tasks
