#pragma once

// A process-wide or per-object notification: subscribers are kept in an immutable list that is replaced
// as a whole on every change, so subscribing from any thread is safe and raising never holds a lock while
// subscribers run (a subscriber may unsubscribe itself while being called).

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Qavix::Core::Util {

template <typename... Args>
class Notification {
 public:
  using Handler = std::function<void(Args...)>;
  using Token = uint64_t;

  Token Subscribe(Handler handler) {
    std::lock_guard lock(_mutex);
    auto next = std::make_shared<List>(_handlers ? *_handlers : List{});
    Token token = ++_lastToken;
    next->emplace_back(token, std::move(handler));
    _handlers = std::move(next);
    return token;
  }

  bool Unsubscribe(Token token) {
    std::lock_guard lock(_mutex);
    if (!_handlers) return false;
    auto next = std::make_shared<List>();
    bool removed = false;
    for (const auto& entry : *_handlers) {
      if (entry.first == token && !removed) {
        removed = true;
      } else {
        next->push_back(entry);
      }
    }
    _handlers = std::move(next);
    return removed;
  }

  void Clear() {
    std::lock_guard lock(_mutex);
    _handlers.reset();
  }

  bool HasSubscribers() const {
    std::lock_guard lock(_mutex);
    return _handlers && !_handlers->empty();
  }

  // Calls every subscriber in subscription order; exceptions pass to the caller.
  void Raise(Args... args) const {
    auto handlers = Snapshot();
    if (!handlers) return;
    for (const auto& entry : *handlers) entry.second(args...);
  }

  // Calls every subscriber; an exception from one is handed to `onError` and the rest still run.
  template <typename OnError>
  void RaiseSafely(OnError&& onError, Args... args) const {
    auto handlers = Snapshot();
    if (!handlers) return;
    for (const auto& entry : *handlers) {
      try {
        entry.second(args...);
      } catch (...) { onError(std::current_exception()); }
    }
  }

 private:
  using List = std::vector<std::pair<Token, Handler>>;

  std::shared_ptr<const List> Snapshot() const {
    std::lock_guard lock(_mutex);
    return _handlers;
  }

  mutable std::mutex _mutex;
  std::shared_ptr<const List> _handlers;
  Token _lastToken = 0;
};

}  // namespace Qavix::Core::Util
