/*
 * Turns each co_yield into a RoutineWait stored in the promise and leaves the coroutine suspended
 * there, so a stepper calls MoveNext and then reads Current to learn what to wait for. A nested
 * routine is owned by its parent's promise and stepped through it, so the caller sees one flat
 * sequence of waits.
 */
#include "engine/runtime/Routine.h"

#include <utility>

namespace Engine {

Routine Routine::promise_type::get_return_object() {
  return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
}

std::suspend_always Routine::promise_type::yield_value(std::nullptr_t) {
  current = RoutineWait{};
  return {};
}

std::suspend_always Routine::promise_type::yield_value(NextFrame) {
  current = RoutineWait{};
  return {};
}

std::suspend_always Routine::promise_type::yield_value(EndOfFrame) {
  current = RoutineWait{RoutineWait::Kind::EndOfFrame, 0.0f, {}, {}, {}};
  return {};
}

std::suspend_always Routine::promise_type::yield_value(WaitForSeconds w) {
  current = RoutineWait{RoutineWait::Kind::Seconds, w.seconds, {}, {}, std::move(w.wakesWindow)};
  return {};
}

std::suspend_always Routine::promise_type::yield_value(WaitForSecondsRealtime w) {
  current = RoutineWait{RoutineWait::Kind::RealtimeSeconds, w.seconds, {}, {}, {}};
  return {};
}

std::suspend_always Routine::promise_type::yield_value(WaitUntil w) {
  current = RoutineWait{RoutineWait::Kind::Until, 0.0f, std::move(w.condition), {}, {}};
  return {};
}

std::suspend_always Routine::promise_type::yield_value(WaitWhile w) {
  current = RoutineWait{RoutineWait::Kind::While, 0.0f, std::move(w.condition), {}, {}};
  return {};
}

std::suspend_always Routine::promise_type::yield_value(Routine&& nested) {
  current = RoutineWait{RoutineWait::Kind::Nested, 0.0f, {}, {}, {}};
  // The promise owns the nested routine, so destroying the outer one also destroys a half-run
  // inner one.
  child = std::make_unique<Routine>(std::move(nested));
  return {};
}

std::suspend_always Routine::promise_type::yield_value(const RoutineHandle& started) {
  // Keeps the shared status, not the handle, so the wait stays valid after the starter drops its
  // handle.
  current = RoutineWait{RoutineWait::Kind::Started, 0.0f, {}, started.Status(), {}};
  return {};
}

std::suspend_always Routine::promise_type::yield_value(const RoutineWait& wait) {
  current = wait;
  return {};
}

Routine::Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (_handle) { _handle.destroy(); }
    _handle = std::exchange(other._handle, {});
  }
  return *this;
}

Routine::~Routine() {
  if (_handle) { _handle.destroy(); }
}

bool Routine::MoveNext() {
  if (!_handle || _handle.done()) { return false; }
  auto& p = _handle.promise();
  for (;;) {
    if (p.child) {
      // While the nested routine still has waits, the outer body stays suspended. What the nested
      // one throws leaves through this call and does not enter the outer body.
      if (p.child->MoveNext()) { return true; }
      p.child.reset();
    }
    _handle.resume();
    // The exchange empties the stored error, so it is thrown once; the body is then at its final
    // suspend point and the next MoveNext returns false.
    if (p.error) { std::rethrow_exception(std::exchange(p.error, nullptr)); }
    if (_handle.done()) { return false; }
    if (!p.child) { return true; }
    // A nested routine was yielded: its first step runs now, in this same MoveNext.
  }
}

const RoutineWait& Routine::Current() const {
  static const RoutineWait none{};
  if (!_handle) { return none; }
  const auto& p = _handle.promise();
  if (p.child) { return p.child->Current(); }
  return p.current;
}

}  // namespace Engine
