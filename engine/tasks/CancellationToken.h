#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/tasks/ThreadSafety.h"

namespace Engine::Tasks {

namespace Detail {

// Shared by a source and its tokens. Callbacks run once, on the thread that cancels, in
// registration order; one registered after cancellation runs at once on the registering thread.
class CancellationState {
 public:
  bool IsCancellationRequested() const;
  // Returns 0 when the callback ran at once.
  std::uint64_t Register(std::function<void()> callback);
  void Unregister(std::uint64_t id);
  // Returns false when cancellation had already been requested.
  bool Cancel();

 private:
  mutable Mutex _mutex;
  bool _canceled GUARDED_BY(_mutex) = false;
  std::uint64_t _nextId GUARDED_BY(_mutex) = 1;
  std::vector<std::pair<std::uint64_t, std::function<void()>>> _callbacks GUARDED_BY(_mutex);
};

}  // namespace Detail

// Unregisters a token callback. Dropping the registration without Dispose() keeps the callback.
// Dispose() does not wait for a callback that is running on another thread at that moment.
class CancellationTokenRegistration {
 public:
  CancellationTokenRegistration() = default;
  CancellationTokenRegistration(std::weak_ptr<Detail::CancellationState> state, std::uint64_t id)
      : _state(std::move(state)), _id(id) {}
  void Dispose();

 private:
  std::weak_ptr<Detail::CancellationState> _state;
  std::uint64_t _id = 0;
};

class CancellationToken {
 public:
  // The token that is never canceled.
  CancellationToken() = default;
  static CancellationToken None() { return {}; }

  bool CanBeCanceled() const { return _state != nullptr; }
  bool IsCancellationRequested() const { return _state && _state->IsCancellationRequested(); }
  CancellationTokenRegistration Register(std::function<void()> callback) const;

  bool operator==(const CancellationToken& other) const { return _state == other._state; }

 private:
  friend class CancellationTokenSource;
  explicit CancellationToken(std::shared_ptr<Detail::CancellationState> state) : _state(std::move(state)) {}
  std::shared_ptr<Detail::CancellationState> _state;
};

}  // namespace Engine::Tasks
