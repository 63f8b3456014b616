#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace Engine {

// An event of a third-party SDK stand-in. Subscribers run in subscription order; one may
// unsubscribe itself (or others) while the event is being raised, and the change holds from the
// next raise on. Main thread only.
template <typename... Args>
class SdkEvent {
 public:
  using Handler = std::function<void(Args...)>;

  int Add(Handler handler) {
    _handlers.push_back({++_lastId, std::move(handler)});
    return _lastId;
  }
  void Remove(int id) {
    std::erase_if(_handlers, [id](const Entry& entry) { return entry.id == id; });
  }
  void Clear() { _handlers.clear(); }
  bool HasSubscribers() const { return !_handlers.empty(); }
  void Raise(Args... args) const {
    const std::vector<Entry> snapshot = _handlers;
    for (const Entry& entry : snapshot) { entry.handler(args...); }
  }

 private:
  struct Entry {
    int id;
    Handler handler;
  };
  std::vector<Entry> _handlers;
  int _lastId = 0;
};

}  // namespace Engine
