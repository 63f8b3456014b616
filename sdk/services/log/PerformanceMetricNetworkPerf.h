#pragma once

#include <optional>
#include <string>

#include "sdk/services/log/IPerformanceMetric.h"

namespace Qavix::Qdk::Services::Log {

class PerformanceMetricNetworkPerf : public IPerformanceMetric {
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

  const std::string& Metric() const override {
    static const std::string name(MetricName);
    return name;
  }
  Core::Json::JsonObject ToJson() const override {
    Core::Json::JsonObject json;
    json.Set("connTime", ConnTime ? Core::Json::JsonValue(*ConnTime) : Core::Json::JsonValue());
    json.Set("connType", ConnType ? Core::Json::JsonValue(*ConnType) : Core::Json::JsonValue());
    json.Set("deviceModel", DeviceModel ? Core::Json::JsonValue(*DeviceModel) : Core::Json::JsonValue());
    json.Set("deviceType", DeviceType ? Core::Json::JsonValue(*DeviceType) : Core::Json::JsonValue());
    json.Set("reqContLength", ReqContLength ? Core::Json::JsonValue(*ReqContLength) : Core::Json::JsonValue());
    json.Set("reqHost", ReqHost ? Core::Json::JsonValue(*ReqHost) : Core::Json::JsonValue());
    json.Set("reqMethod", ReqMethod ? Core::Json::JsonValue(*ReqMethod) : Core::Json::JsonValue());
    json.Set("reqSendTime", ReqSendTime ? Core::Json::JsonValue(*ReqSendTime) : Core::Json::JsonValue());
    json.Set("reqUri", ReqUri ? Core::Json::JsonValue(*ReqUri) : Core::Json::JsonValue());
    json.Set("resCompressed", ResCompressed ? Core::Json::JsonValue(*ResCompressed) : Core::Json::JsonValue());
    json.Set("resContLength", ResContLength ? Core::Json::JsonValue(*ResContLength) : Core::Json::JsonValue());
    json.Set("resStatus", ResStatus ? Core::Json::JsonValue(*ResStatus) : Core::Json::JsonValue());
    return json;
  }
};

}  // namespace Qavix::Qdk::Services::Log
