#pragma once

// An event of the track service: handlers are added and removed from any thread (the list is
// replaced as a whole, so a raise sees either the old or the new list) and run on the raising
// thread, outside the lock, in the order they were added.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Qavix::Qdk::Services::Track {

template <typename TArgs>
class TrackEvent {
 public:
  using Handler = std::function<void(const void* sender, const TArgs& args)>;
  using Token = std::uint64_t;

  Token Add(Handler handler) {
    std::lock_guard lock(_mutex);
    auto next = std::make_shared<List>(_handlers ? *_handlers : List{});
    const Token token = ++_nextToken;
    next->emplace_back(token, std::move(handler));
    _handlers = std::move(next);
    return token;
  }

  void Remove(Token token) {
    std::lock_guard lock(_mutex);
    if (!_handlers) return;
    auto next = std::make_shared<List>();
    for (const auto& entry : *_handlers) {
      if (entry.first != token) next->push_back(entry);
    }
    _handlers = std::move(next);
  }

  void Clear() {
    std::lock_guard lock(_mutex);
    _handlers.reset();
  }

  bool HasListeners() const {
    auto list = Snapshot();
    return list && !list->empty();
  }

  void Raise(const void* sender, const TArgs& args) const {
    auto list = Snapshot();
    if (!list) return;
    for (const auto& entry : *list) entry.second(sender, args);
  }

 private:
  using List = std::vector<std::pair<Token, Handler>>;
  std::shared_ptr<const List> Snapshot() const {
    std::lock_guard lock(_mutex);
    return _handlers;
  }
  mutable std::mutex _mutex;
  std::shared_ptr<const List> _handlers;
  Token _nextToken = 0;
};

}  // namespace Qavix::Qdk::Services::Track
