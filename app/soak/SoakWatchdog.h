#pragma once

// Bounds each step of the soak in real time. The soak arms it before a step and disarms it after; when a
// step outlives its bound the watchdog's own thread calls the hang handler (which reports and ends the
// process: a frame that never returns cannot be unwound from another thread).

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

class SoakWatchdog {
 public:
  // `onHang` gets what was armed and runs on the watchdog's thread.
  SoakWatchdog(std::chrono::milliseconds bound, std::function<void(const std::string& what)> onHang);
  ~SoakWatchdog();
  SoakWatchdog(const SoakWatchdog&) = delete;
  SoakWatchdog& operator=(const SoakWatchdog&) = delete;

  void Arm(std::string what);
  void Disarm();

 private:
  void Watch();

  std::chrono::milliseconds _bound;
  std::function<void(const std::string&)> _onHang;
  std::mutex _mutex;
  std::condition_variable _changed;
  bool _armed = false;
  bool _stopping = false;
  std::uint64_t _generation = 0;
  std::string _what;
  std::chrono::steady_clock::time_point _deadline;
  std::thread _thread;
};
