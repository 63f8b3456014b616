#pragma once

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
};

}  // namespace Qavix::Core::Threading
