#pragma once

namespace Qavix::Metrics::Analytics::Adapters {

// Kept for hosts that derive their own record services from it; it has no operations.
class TrackSoxServiceBase {
 public:
  virtual ~TrackSoxServiceBase() = default;
};

}  // namespace Qavix::Metrics::Analytics::Adapters
