#pragma once

#include <memory>

namespace Qavix::Metrics::Analytics {

class AnalyticsService;

// Placeholder the service holds while it runs; hosts may hang automatic tracking on it.
class AutoTrack {
 public:
  static std::unique_ptr<AutoTrack> Create(AnalyticsService&) { return std::make_unique<AutoTrack>(); }
  void Dispose() {}
};

}  // namespace Qavix::Metrics::Analytics
