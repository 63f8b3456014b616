#include "sdk/foundation/threading/HeartBeatHandlers.h"

#include <algorithm>

namespace Qavix::Core::Threading {

IHeartBeat::Token HeartBeatHandlers::Add(IHeartBeat::Handler handler) {
  std::lock_guard lock(_mutex);
  auto next = std::make_shared<List>(_list ? *_list : List{});
  const IHeartBeat::Token token = ++_lastToken;
  next->emplace_back(token, std::move(handler));
  _list = std::move(next);
  return token;
}

void HeartBeatHandlers::Remove(IHeartBeat::Token token) {
  std::lock_guard lock(_mutex);
  if (!_list) return;
  auto next = std::make_shared<List>(*_list);
  next->erase(std::remove_if(next->begin(), next->end(), [token](const Entry& e) { return e.first == token; }),
              next->end());
  _list = next->empty() ? nullptr : std::shared_ptr<const List>(std::move(next));
}

std::shared_ptr<const HeartBeatHandlers::List> HeartBeatHandlers::Snapshot() const {
  std::lock_guard lock(_mutex);
  return _list;
}

bool HeartBeatHandlers::Empty() const {
  return Snapshot() == nullptr;
}

void HeartBeatHandlers::Raise() const {
  auto list = Snapshot();
  if (!list) return;
  for (const auto& entry : *list) entry.second();
}

}  // namespace Qavix::Core::Threading
