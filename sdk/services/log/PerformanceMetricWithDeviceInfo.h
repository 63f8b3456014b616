#pragma once

#include <optional>
#include <string>

#include "sdk/services/log/IPerformanceMetric.h"

namespace Qavix::Qdk::Services::Log {

// Shared fields of several metric records; each written only when not empty.
class PerformanceMetricWithDeviceInfo : public IPerformanceMetric {
 public:
  std::optional<std::string> BuildId;
  std::optional<std::string> DeviceManufacturer;
  std::optional<std::string> DeviceMemoryMB;
  std::optional<std::string> DeviceModel;
  std::optional<std::string> DeviceSKU;
  std::optional<std::string> DeviceType;
  std::optional<std::string> NetworkCarrier;

  Core::Json::JsonObject ToJson() const override {
    Core::Json::JsonObject json;
    SetIfNotEmpty(json, "buildId", BuildId);
    SetIfNotEmpty(json, "deviceManufacturer", DeviceManufacturer);
    SetIfNotEmpty(json, "deviceMemoryMB", DeviceMemoryMB);
    SetIfNotEmpty(json, "deviceModel", DeviceModel);
    SetIfNotEmpty(json, "deviceSKU", DeviceSKU);
    SetIfNotEmpty(json, "deviceType", DeviceType);
    SetIfNotEmpty(json, "networkCarrier", NetworkCarrier);
    return json;
  }
};

}  // namespace Qavix::Qdk::Services::Log
