/*
 * Shared helpers that let the log tests control time and disk: a settable clock handed to the log
 * as its time provider, a folder that cleans up after itself, and a builder of UTC time points for
 * both.
 */
#pragma once

#include "core/log/ITimeProvider.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

// A wall clock the test sets.
class FakeTimeProvider final : public ITimeProvider {
 public:
  explicit FakeTimeProvider(std::chrono::system_clock::time_point start) { Set(start); }

  std::chrono::system_clock::time_point GetTime() const override {
    // Ticks are counted in the system clock's own unit, so a time that was set comes back exactly.
    return std::chrono::system_clock::time_point(std::chrono::system_clock::duration(_ticks.load()));
  }
  void Set(std::chrono::system_clock::time_point time) { _ticks = time.time_since_epoch().count(); }
  void Advance(std::chrono::system_clock::duration by) { _ticks += by.count(); }

 private:
  // Atomic, so a test can move the time while another thread reads it.
  std::atomic<std::int64_t> _ticks{0};
};

// A fresh folder under the system's temporary folder, removed with everything in it.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  // A copy would remove the same folder a second time.
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  // Ends with "/".
  const std::string& Path() const { return _path; }

  // Sorted paths relative to the folder, including files in subfolders.
  std::vector<std::string> FileNames() const;
  std::string Read(const std::string& name) const;
  void Write(const std::string& name, const std::string& text) const;

 private:
  std::string _path;
};

// 2026-12-26 10:00:00.000 UTC and friends.
std::chrono::system_clock::time_point UtcTime(int year, unsigned month, unsigned day, int hour = 0, int minute = 0,
                                              int second = 0, int millisecond = 0);
