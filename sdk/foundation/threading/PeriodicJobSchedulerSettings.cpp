#include "sdk/foundation/threading/PeriodicJobSchedulerSettings.h"

#include "sdk/foundation/results/Preconditions.h"

namespace Qavix::Core::Threading {

std::shared_ptr<PeriodicJobSchedulerSettings> PeriodicJobSchedulerSettings::Builder::Build() const {
  if (!Preconditions::True(Interval > std::chrono::nanoseconds::zero(), "Interval > TimeSpan.Zero")) return nullptr;
  return std::make_shared<PeriodicJobSchedulerSettings>(Interval);
}

}  // namespace Qavix::Core::Threading
