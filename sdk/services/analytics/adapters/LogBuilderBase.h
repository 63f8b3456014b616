#pragma once

// What every remote performance record of the pipeline carries; the shared state fills it.

#include <cstdint>
#include <optional>
#include <string>

#include "sdk/foundation/platform/ClientId.h"

namespace Qavix::Metrics::Analytics::Adapters {

struct LogBuilderBase {
  std::optional<std::string> Category;
  std::optional<std::string> GamePhase;
  std::optional<std::string> AppVersion;
  double MemoryUsageMB = 0;
  std::optional<std::string> SessionId;
  std::optional<std::string> DeviceModel;
  std::optional<Qavix::Core::Platform::ClientId> ClientId;
  std::optional<double> DeviceMemoryMB;
  std::optional<std::string> CarrierName;
};

struct LogPerformanceBuilder : LogBuilderBase {
  double FrameTime = 0;
  std::int32_t NumberOfSamples = 0;
};

struct LogLoadTimeBuilder : LogBuilderBase {
  double LoadTime = 0;  // seconds
};

struct LogCrashBuilder : LogBuilderBase {
  std::optional<std::string> CrashInfo;
  double SessionDuration = 0;  // seconds
};

}  // namespace Qavix::Metrics::Analytics::Adapters
