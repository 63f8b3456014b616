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
    if (BuildId && !BuildId->empty()) json.Set("buildId", *BuildId);
    if (DeviceManufacturer && !DeviceManufacturer->empty()) json.Set("deviceManufacturer", *DeviceManufacturer);
    if (DeviceMemoryMB && !DeviceMemoryMB->empty()) json.Set("deviceMemoryMB", *DeviceMemoryMB);
    if (DeviceModel && !DeviceModel->empty()) json.Set("deviceModel", *DeviceModel);
    if (DeviceSKU && !DeviceSKU->empty()) json.Set("deviceSKU", *DeviceSKU);
    if (DeviceType && !DeviceType->empty()) json.Set("deviceType", *DeviceType);
    if (NetworkCarrier && !NetworkCarrier->empty()) json.Set("networkCarrier", *NetworkCarrier);
    return json;
  }
};

}  // namespace Qavix::Qdk::Services::Log
