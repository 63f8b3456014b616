/*
 * Keeps the canceled flag and the callback list behind one mutex, and runs callbacks only after
 * releasing it. A token without a state can never be canceled, so registering on it drops the
 * callback.
 */
#include "engine/tasks/CancellationToken.h"

#include <algorithm>
#include <exception>

namespace Engine::Tasks {

namespace Detail {

bool CancellationState::IsCancellationRequested() const {
  MutexLock lock(_mutex);
  return _canceled;
}

std::uint64_t CancellationState::Register(std::function<void()> callback) {
  {
    MutexLock lock(_mutex);
    if (!_canceled) {
      const std::uint64_t id = _nextId++;
      _callbacks.emplace_back(id, std::move(callback));
      return id;
    }
  }
  // Runs outside the lock, so the callback may use this state again without deadlock.
  callback();
  return 0;
}

void CancellationState::Unregister(std::uint64_t id) {
  MutexLock lock(_mutex);
  auto it = std::find_if(_callbacks.begin(), _callbacks.end(), [id](const auto& entry) { return entry.first == id; });
  if (it != _callbacks.end()) _callbacks.erase(it);
}

bool CancellationState::Cancel() {
  std::vector<std::pair<std::uint64_t, std::function<void()>>> toRun;
  {
    MutexLock lock(_mutex);
    if (_canceled) return false;
    _canceled = true;
    // Taking the list under the lock means each callback runs once. From here Unregister() finds
    // nothing, so it can't stop a callback still waiting in toRun.
    toRun.swap(_callbacks);
  }
  // Every callback runs even when one throws; the first exception then leaves Cancel().
  std::exception_ptr first;
  for (auto& entry : toRun) {
    try {
      entry.second();
    } catch (...) {
      if (!first) first = std::current_exception();
    }
  }
  if (first) std::rethrow_exception(first);
  return true;
}

}  // namespace Detail

void CancellationTokenRegistration::Dispose() {
  // Id 0 means nothing is stored to remove; clearing both fields makes a second Dispose()
  // harmless.
  if (auto state = _state.lock(); state && _id != 0) state->Unregister(_id);
  _state.reset();
  _id = 0;
}

CancellationTokenRegistration CancellationToken::Register(std::function<void()> callback) const {
  if (!_state) return {};
  const std::uint64_t id = _state->Register(std::move(callback));
  return CancellationTokenRegistration(_state, id);
}

}  // namespace Engine::Tasks
