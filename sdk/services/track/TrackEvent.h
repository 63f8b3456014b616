#pragma once

// An event of the track service: the SDK's notification with the sender and the event arguments.
// Handlers are added and removed from any thread and run on the raising thread, in the order they
// were added.

#include <cstdint>
#include <functional>

#include "sdk/foundation/util/Notification.h"

namespace Qavix::Qdk::Services::Track {

template <typename TArgs>
class TrackEvent {
 public:
  using Handler = std::function<void(const void* sender, const TArgs& args)>;
  using Token = std::uint64_t;

  Token Add(Handler handler) { return _notification.Subscribe(std::move(handler)); }
  void Remove(Token token) { _notification.Unsubscribe(token); }
  void Clear() { _notification.Clear(); }
  bool HasListeners() const { return _notification.HasSubscribers(); }
  void Raise(const void* sender, const TArgs& args) const { _notification.Raise(sender, args); }

 private:
  Qavix::Core::Util::Notification<const void*, const TArgs&> _notification;
};

}  // namespace Qavix::Qdk::Services::Track
