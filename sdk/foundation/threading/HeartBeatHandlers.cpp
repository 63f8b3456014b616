/*
 * Keeps handlers in an immutable list that Add and Remove replace under one mutex, while Raise
 * walks a snapshot without holding it. A second mutex in each slot orders a removal against a call
 * in progress.
 */
#include "sdk/foundation/threading/HeartBeatHandlers.h"

#include <algorithm>

namespace Qavix::Core::Threading {

IHeartBeat::Token HeartBeatHandlers::Add(IHeartBeat::Handler handler) {
  auto slot = std::make_shared<Slot>();
  slot->handler = std::move(handler);
  Engine::Tasks::MutexLock lock(_mutex);
  auto next = std::make_shared<List>(_list ? *_list : List{});
  slot->token = ++_lastToken;
  const IHeartBeat::Token token = slot->token;
  next->push_back(std::move(slot));
  _list = std::move(next);
  return token;
}

void HeartBeatHandlers::Remove(IHeartBeat::Token token) {
  std::shared_ptr<Slot> removed;
  {
    Engine::Tasks::MutexLock lock(_mutex);
    if (!_list) return;
    auto next = std::make_shared<List>(*_list);
    auto it = std::find_if(next->begin(), next->end(), [token](const auto& s) { return s->token == token; });
    if (it == next->end()) return;
    removed = *it;
    next->erase(it);
    // Null stands for the empty list; Empty() and Raise() rely on that.
    _list = next->empty() ? nullptr : std::shared_ptr<const List>(std::move(next));
  }
  // Outside the list lock: a handler running on another thread may add or remove handlers itself.
  Engine::Tasks::MutexLock call(removed->callMutex);
  removed->removed = true;
}

std::shared_ptr<const HeartBeatHandlers::List> HeartBeatHandlers::Snapshot() const {
  Engine::Tasks::MutexLock lock(_mutex);
  return _list;
}

bool HeartBeatHandlers::Empty() const {
  return Snapshot() == nullptr;
}

void HeartBeatHandlers::Raise() const {
  auto list = Snapshot();
  if (!list) return;
  for (const auto& slot : *list) {
    Engine::Tasks::MutexLock call(slot->callMutex);
    // An older snapshot can still hold a removed slot, so the flag is checked under the same mutex
    // that Remove takes to set it.
    if (!slot->removed) slot->handler();
  }
}

}  // namespace Qavix::Core::Threading
