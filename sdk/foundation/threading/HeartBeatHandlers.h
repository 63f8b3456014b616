#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/tasks/ThreadSafety.h"
#include "sdk/foundation/threading/IHeartBeat.h"

namespace Qavix::Core::Threading {

// The handler list of a heartbeat. The list is replaced as a whole on every change, so handlers
// may be added or removed from any thread (also from inside a handler) and a beat sees either the
// old list or the new one.
//
// Once Remove returns, the removed handler is never called again, even by a beat that took its
// snapshot earlier: owners subscribe `[this]` handlers and are destroyed right after removing
// them. A Remove from another thread while the handler runs waits for that call to end; a Remove
// from inside a handler (of itself or of a later one) takes effect for the rest of the beat.
class HeartBeatHandlers {
 public:
  IHeartBeat::Token Add(IHeartBeat::Handler handler);
  void Remove(IHeartBeat::Token token);
  bool Empty() const;

  // Calls the handlers in the order added. An exception stops this beat's remaining handlers
  // and leaves this call.
  void Raise() const;

 private:
  struct Slot {
    IHeartBeat::Token token = 0;
    IHeartBeat::Handler handler;
    // Held while the handler runs; recursive so the handler may remove itself.
    Engine::Tasks::RecursiveMutex callMutex;
    bool removed GUARDED_BY(callMutex) = false;
  };
  using List = std::vector<std::shared_ptr<Slot>>;

  std::shared_ptr<const List> Snapshot() const;

  mutable Engine::Tasks::Mutex _mutex;
  std::shared_ptr<const List> _list GUARDED_BY(_mutex);
  IHeartBeat::Token _lastToken GUARDED_BY(_mutex) = 0;
};

}  // namespace Qavix::Core::Threading
