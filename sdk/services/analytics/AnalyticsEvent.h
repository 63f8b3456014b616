#pragma once

// A multicast event of the metrics pipeline. Subscribing and unsubscribing are safe from any
// thread: the handler list is replaced as a whole under a short lock, and raising calls a snapshot
// of it, so a handler that unsubscribes while being called does not disturb the call.

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Qavix::Metrics::Analytics {

template <typename TSender, typename TArgs>
class AnalyticsEvent {
 public:
  using Handler = std::function<void(TSender& sender, TArgs& args)>;
  using Token = std::size_t;

  Token Subscribe(Handler handler) {
    std::lock_guard lock(_mutex);
    auto next = _handlers ? std::make_shared<List>(*_handlers) : std::make_shared<List>();
    next->emplace_back(++_nextToken, std::move(handler));
    _handlers = std::move(next);
    return _nextToken;
  }
  void Unsubscribe(Token token) {
    std::lock_guard lock(_mutex);
    if (!_handlers) return;
    auto next = std::make_shared<List>(*_handlers);
    std::erase_if(*next, [token](const auto& e) { return e.first == token; });
    _handlers = next->empty() ? nullptr : std::move(next);
  }
  bool HasHandlers() const {
    std::lock_guard lock(_mutex);
    return _handlers != nullptr;
  }
  // Builds the record only when someone listens; calls the handlers in subscription order.
  template <typename MakeArgs>
  void Raise(TSender& sender, MakeArgs&& makeArgs) {
    std::shared_ptr<const List> handlers;
    {
      std::lock_guard lock(_mutex);
      handlers = _handlers;
    }
    if (!handlers) return;
    TArgs args = makeArgs();
    for (const auto& [token, handler] : *handlers) handler(sender, args);
  }
  // Calls the handlers with a record the caller keeps, so it can read what they left in it.
  void Invoke(TSender& sender, TArgs& args) {
    std::shared_ptr<const List> handlers;
    {
      std::lock_guard lock(_mutex);
      handlers = _handlers;
    }
    if (!handlers) return;
    for (const auto& [token, handler] : *handlers) handler(sender, args);
  }

 private:
  using List = std::vector<std::pair<Token, Handler>>;
  mutable std::mutex _mutex;
  std::shared_ptr<const List> _handlers;
  Token _nextToken = 0;
};

}  // namespace Qavix::Metrics::Analytics
