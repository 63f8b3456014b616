#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace Qavix::Core::Threading {

// A periodic event. Handlers are removed by the token their addition returned.
class IHeartBeat {
 public:
  using Handler = std::function<void()>;
  using Token = std::uint64_t;

  virtual ~IHeartBeat() = default;
  virtual Token AddHeartBeat(Handler handler) = 0;
  virtual void RemoveHeartBeat(Token token) = 0;
  virtual void Dispose() {}
  // A handler, during a beat, tells when it next has work: a heartbeat whose owner may skip beats
  // while nothing is due (the main thread's, in a window that waits between frames) beats again by
  // then. A heartbeat that beats on its own ignores it.
  virtual void BeatAgainWithin(std::chrono::nanoseconds) {}
};

}  // namespace Qavix::Core::Threading
