#pragma once

#include <optional>
#include <string>

#include "sdk/services/log/IPerformanceMetric.h"
#include "sdk/services/log/PerformanceMetricRecord.h"

namespace Qavix::Qdk::Services::Log {

class PerformanceMetricNetworkPerf : public PerformanceMetricRecord<PerformanceMetricNetworkPerf, IPerformanceMetric> {
 public:
  static constexpr const char* MetricName = "network_perf";

  std::optional<std::string> ConnTime;
  std::optional<std::string> ConnType;
  std::optional<std::string> DeviceModel;
  std::optional<std::string> DeviceType;
  std::optional<std::string> ReqContLength;
  std::optional<std::string> ReqHost;
  std::optional<std::string> ReqMethod;
  std::optional<std::string> ReqSendTime;
  std::optional<std::string> ReqUri;
  std::optional<std::string> ResCompressed;
  std::optional<std::string> ResContLength;
  std::optional<std::string> ResStatus;

  Core::Json::JsonObject ToJson() const override {
    Core::Json::JsonObject json;
    SetOrNull(json, "connTime", ConnTime);
    SetOrNull(json, "connType", ConnType);
    SetOrNull(json, "deviceModel", DeviceModel);
    SetOrNull(json, "deviceType", DeviceType);
    SetOrNull(json, "reqContLength", ReqContLength);
    SetOrNull(json, "reqHost", ReqHost);
    SetOrNull(json, "reqMethod", ReqMethod);
    SetOrNull(json, "reqSendTime", ReqSendTime);
    SetOrNull(json, "reqUri", ReqUri);
    SetOrNull(json, "resCompressed", ResCompressed);
    SetOrNull(json, "resContLength", ResContLength);
    SetOrNull(json, "resStatus", ResStatus);
    return json;
  }
};

}  // namespace Qavix::Qdk::Services::Log
