/*
 * Runs one thread that sleeps until Arm, Disarm or the destructor wakes it, or until the armed
 * deadline passes and the handler is called.
 */
#include "app/soak/SoakWatchdog.h"

SoakWatchdog::SoakWatchdog(std::chrono::milliseconds bound, std::function<void(const std::string&)> onHang)
    : _bound(bound), _onHang(std::move(onHang)), _thread([this] { Watch(); }) {}

SoakWatchdog::~SoakWatchdog() {
  {
    std::lock_guard<std::mutex> guard(_mutex);
    _stopping = true;
  }
  _changed.notify_all();
  _thread.join();
}

void SoakWatchdog::Arm(std::string what) {
  {
    std::lock_guard<std::mutex> guard(_mutex);
    _armed = true;
    ++_generation;
    _what = std::move(what);
    _deadline = std::chrono::steady_clock::now() + _bound;
  }
  _changed.notify_all();
}

void SoakWatchdog::Disarm() {
  {
    std::lock_guard<std::mutex> guard(_mutex);
    _armed = false;
    ++_generation;
  }
  _changed.notify_all();
}

void SoakWatchdog::Watch() {
  std::unique_lock<std::mutex> lock(_mutex);
  while (!_stopping) {
    if (!_armed) {
      _changed.wait(lock);
      continue;
    }
    // A changed number tells a new Arm or Disarm from a spurious wake, so an old deadline cannot
    // fire for a later step.
    const std::uint64_t generation = _generation;
    const auto deadline = _deadline;
    if (_changed.wait_until(lock, deadline, [&] { return _stopping || _generation != generation; })) { continue; }
    std::string what = _what;
    // The handler runs unlocked, so Arm and Disarm do not block behind it.
    lock.unlock();
    _onHang(what);
    lock.lock();
    _armed = false;
  }
}
