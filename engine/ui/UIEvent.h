#pragma once

// The event of a control (a click, a changed value). Listeners bound in the scene are persistent;
// listeners added by code at run time can be removed one by one (by the id AddListener returned)
// or all together, and RemoveAllListeners leaves the persistent ones in place. Listeners run in the
// order they were added; one added or removed while the event runs takes effect next time.

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace Engine::UI {

template <class... Args>
class UIEvent {
 public:
  using Listener = std::function<void(Args...)>;

  int AddListener(Listener listener) { return Add(std::move(listener), false); }
  int AddPersistentListener(Listener listener) { return Add(std::move(listener), true); }
  bool RemoveListener(int id) {
    auto it = std::find_if(_listeners.begin(), _listeners.end(),
                           [id](const Entry& e) { return e.id == id && !e.persistent; });
    if (it == _listeners.end()) { return false; }
    _listeners.erase(it);
    return true;
  }
  void RemoveAllListeners() {
    _listeners.erase(std::remove_if(_listeners.begin(), _listeners.end(), [](const Entry& e) { return !e.persistent; }),
                     _listeners.end());
  }
  int ListenerCount() const { return static_cast<int>(_listeners.size()); }
  int RuntimeListenerCount() const {
    return static_cast<int>(
        std::count_if(_listeners.begin(), _listeners.end(), [](const Entry& e) { return !e.persistent; }));
  }
  void Invoke(Args... args) const {
    std::vector<Entry> snapshot = _listeners;
    for (const Entry& e : snapshot) {
      if (e.fn) { e.fn(args...); }
    }
  }

 private:
  struct Entry {
    int id;
    bool persistent;
    Listener fn;
  };
  int Add(Listener listener, bool persistent) {
    int id = ++_nextId;
    _listeners.push_back(Entry{id, persistent, std::move(listener)});
    return id;
  }
  std::vector<Entry> _listeners;
  int _nextId = 0;
};

}  // namespace Engine::UI
