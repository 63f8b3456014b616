#pragma once

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "sdk/foundation/threading/IHeartBeat.h"

namespace Qavix::Core::Threading {

// The handler list of a heartbeat. The list is replaced as a whole on every change, so handlers
// may be added or removed from any thread (also from inside a handler) and a beat sees either the
// old list or the new one.
class HeartBeatHandlers {
 public:
  using Entry = std::pair<IHeartBeat::Token, IHeartBeat::Handler>;
  using List = std::vector<Entry>;

  IHeartBeat::Token Add(IHeartBeat::Handler handler);
  void Remove(IHeartBeat::Token token);
  std::shared_ptr<const List> Snapshot() const;
  bool Empty() const;

  // Calls the handlers in the order added. An exception stops this beat's remaining handlers
  // and leaves this call.
  void Raise() const;

 private:
  mutable std::mutex _mutex;
  std::shared_ptr<const List> _list;
  IHeartBeat::Token _lastToken = 0;
};

}  // namespace Qavix::Core::Threading
