#pragma once

#include <chrono>
#include <functional>

#include "sdk/foundation/threading/HeartBeatHandlers.h"
#include "sdk/foundation/threading/IHeartBeat.h"

namespace Qavix::Core::Threading {

// A heartbeat that beats when its owner calls Pump(): the main-thread dispatcher pumps it once per
// frame, tests pump it by hand.
class ManualHeartBeat final : public IHeartBeat {
 public:
  Token AddHeartBeat(Handler handler) override { return _handlers.Add(std::move(handler)); }
  void RemoveHeartBeat(Token token) override { _handlers.Remove(token); }
  void Dispose() override {}

  // Calls the handlers in the order added. A handler that throws ends this beat: the exception is
  // discarded and the handlers after it wait for the next beat.
  void Pump();

  // Handed on, as it is asked for, to the owner, which pumps again by then at the latest.
  using BeatWanted = std::function<void(std::chrono::nanoseconds within)>;
  void SetOnBeatWanted(BeatWanted onBeatWanted) { _onBeatWanted = std::move(onBeatWanted); }
  void BeatAgainWithin(std::chrono::nanoseconds delay) override;

 private:
  HeartBeatHandlers _handlers;
  BeatWanted _onBeatWanted;
};

}  // namespace Qavix::Core::Threading
