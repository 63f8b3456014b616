#pragma once

// Frame routines: C++20 coroutines that a component runs a piece per frame.
//
//     Engine::Routine Blink(MyComponent* self)
//     {
//         for (int i = 0; i < 3; ++i)
//         {
//             self->Toggle();
//             co_yield Engine::WaitForSeconds{0.5f};   // game time, scaled
//         }
//         co_yield Engine::NextFrame{};                   // or co_yield nullptr
//         co_yield Engine::EndOfFrame{};                  // after this frame was drawn
//         co_yield Engine::WaitForSecondsRealtime{1.0f};  // unscaled
//         co_yield Engine::WaitUntil{[self] { return self->Ready(); }};
//         co_yield OtherRoutine();                        // runs nested, resumes when it ends
//         co_yield startedHandle;                         // waits for a routine started elsewhere
//     }
//     StartRoutine(Blink(this));
//
// A Routine can also be stepped by hand (MoveNext / Current), which is how code that wraps another routine
// passes the inner waits through unchanged: `co_yield inner.Current();`. MoveNext rethrows what the body
// throws; routines started on a component are stepped by the host, which catches, reports and ends them.
//
// Routines are lazy: nothing runs until the first MoveNext; StartRoutine makes that first step at once.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

namespace Engine {

struct NextFrame {};
struct EndOfFrame {};
struct WaitForSeconds {
  WaitForSeconds(float waitSeconds = 0.0f, std::function<bool()> wakes = {})
      : seconds(waitSeconds), wakesWindow(std::move(wakes)) {}
  float seconds = 0.0f;
  // Asked after every frame: whether a window that waits between frames wakes when this wait ends. Unset,
  // it always does; while it answers false, the wait ends in the first frame after its time that runs for
  // something else (work that only matters once somebody looks, not at its second).
  std::function<bool()> wakesWindow;
};
struct WaitForSecondsRealtime {
  float seconds = 0.0f;
};
struct WaitUntil {
  std::function<bool()> condition;
};
struct WaitWhile {
  std::function<bool()> condition;
};

// Shared between a running routine and its handles.
struct RoutineStatus {
  bool finished = false;
  bool faulted = false;
};

class RoutineHandle;

struct RoutineWait {
  enum class Kind { NextFrame, EndOfFrame, Seconds, RealtimeSeconds, Until, While, Started, Nested };
  Kind kind = Kind::NextFrame;
  float seconds = 0.0f;
  std::function<bool()> condition;
  std::shared_ptr<RoutineStatus> started;
  std::function<bool()> wakesWindow;  // Seconds: see WaitForSeconds
};

class Routine {
 public:
  struct promise_type {
    RoutineWait current;
    std::unique_ptr<Routine> child;
    std::exception_ptr error;

    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always yield_value(std::nullptr_t);
    std::suspend_always yield_value(NextFrame);
    std::suspend_always yield_value(EndOfFrame);
    std::suspend_always yield_value(WaitForSeconds w);
    std::suspend_always yield_value(WaitForSecondsRealtime w);
    std::suspend_always yield_value(WaitUntil w);
    std::suspend_always yield_value(WaitWhile w);
    std::suspend_always yield_value(Routine&& nested);
    std::suspend_always yield_value(const RoutineHandle& started);
    std::suspend_always yield_value(const RoutineWait& wait);
  };

  Routine() = default;
  Routine(Routine&& other) noexcept;
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // Runs to the next wait. False once the body has ended (also after it threw, which is rethrown here).
  bool MoveNext();
  // The wait the routine is stopped at (of the innermost nested routine). Valid after MoveNext returned true.
  const RoutineWait& Current() const;
  bool Valid() const { return static_cast<bool>(_handle); }
  bool Done() const { return !_handle || _handle.done(); }

 private:
  explicit Routine(std::coroutine_handle<promise_type> h) : _handle(h) {}
  std::coroutine_handle<promise_type> _handle;
};

// A started routine as its starter sees it.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  RoutineHandle(uint64_t id, std::shared_ptr<RoutineStatus> status) : _id(id), _status(std::move(status)) {}
  uint64_t Id() const { return _id; }
  bool IsRunning() const { return _status && !_status->finished; }
  bool Faulted() const { return _status && _status->faulted; }
  const std::shared_ptr<RoutineStatus>& Status() const { return _status; }
  explicit operator bool() const { return _id != 0; }

 private:
  uint64_t _id = 0;
  std::shared_ptr<RoutineStatus> _status;
};

}  // namespace Engine
