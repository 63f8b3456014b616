#pragma once

#include <chrono>

namespace Qavix::Core::Threading {

// A one-shot timer handed out by a dispatcher; its action runs on the dispatcher's thread.
class ITimer {
 public:
  virtual ~ITimer() = default;
  virtual void Cancel() = 0;
  // Returns the timer to pending with the new delay, also after it fired.
  virtual void RestartWithTime(float newTime) = 0;
  virtual void RestartWithTime(std::chrono::nanoseconds newTime) = 0;
  virtual void Dispose() {}
};

inline std::chrono::nanoseconds SecondsToDuration(double seconds) {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(seconds));
}

inline float DurationToSeconds(std::chrono::nanoseconds duration) {
  return static_cast<float>(std::chrono::duration<double>(duration).count());
}

}  // namespace Qavix::Core::Threading
