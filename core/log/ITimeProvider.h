#pragma once

#include <chrono>

// The wall clock of the file log: file names, rotation by age and pruning by age read it, so a
// test can put the log at any date.
class ITimeProvider {
 public:
  virtual ~ITimeProvider() = default;
  // The current time (UTC).
  virtual std::chrono::system_clock::time_point GetTime() const = 0;
};
