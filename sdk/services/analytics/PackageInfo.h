#pragma once

namespace Qavix::Metrics::Analytics {

struct PackageInfo {
  static constexpr const char* PackageName = "Qavix.Metrics.Analytics";
  static constexpr const char* PackageVersion = "0.10.1";
};

}  // namespace Qavix::Metrics::Analytics
