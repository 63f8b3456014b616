#pragma once

#include <chrono>
#include <memory>

namespace Qavix::Core::Threading {

class PeriodicJobSchedulerSettings {
 public:
  explicit PeriodicJobSchedulerSettings(std::chrono::nanoseconds interval) : _interval(interval) {}

  std::chrono::nanoseconds Interval() const { return _interval; }
  void SetInterval(std::chrono::nanoseconds interval) { _interval = interval; }

  class Builder {
   public:
    Builder() = default;
    explicit Builder(const PeriodicJobSchedulerSettings& settings) : Interval(settings.Interval()) {}
    // None when the interval is not positive (after the precondition failure).
    std::shared_ptr<PeriodicJobSchedulerSettings> Build() const;

    std::chrono::nanoseconds Interval = std::chrono::seconds(60);
  };

 private:
  std::chrono::nanoseconds _interval;
};

}  // namespace Qavix::Core::Threading
