#pragma once

// Delivers the answers of the third-party SDK stand-ins on the main thread: each answer runs on a
// later frame than the call that scheduled it, after its delay of frame time. A pump object placed
// in the scene on first use drives it; `Clear` drops what is pending (tests call it between cases).
// A window that waits between frames wakes for the next answer due.

#include <functional>

namespace Engine {

class StandInScheduler {
 public:
  static void Schedule(float delaySeconds, std::function<void()> answer);
  static void Clear();
  static int PendingCount();

 private:
  StandInScheduler() = delete;
};

}  // namespace Engine
