#pragma once

// A named performance record for the remote log service. Every field of every record is text the
// caller formats; the metric name becomes the last path segment of a single post and the "metric"
// key of a list element.

#include <memory>
#include <optional>
#include <string>

#include "sdk/foundation/json/JsonObject.h"

namespace Qavix::Qdk::Services::Log {

class IPerformanceMetric {
 public:
  virtual ~IPerformanceMetric() = default;
  virtual const std::string& Metric() const = 0;
  // The record's fields as a JSON object, keys in the order the service documents them.
  virtual Core::Json::JsonObject ToJson() const = 0;

 protected:
  // The two ways a record writes a field: always, a missing one as null; or only when it holds text.
  static void SetOrNull(Core::Json::JsonObject& json, const char* key, const std::optional<std::string>& value) {
    json.Set(key, value ? Core::Json::JsonValue(*value) : Core::Json::JsonValue());
  }
  static void SetIfNotEmpty(Core::Json::JsonObject& json, const char* key, const std::optional<std::string>& value) {
    if (value && !value->empty()) json.Set(key, *value);
  }
};

using PerformanceMetricPtr = std::shared_ptr<const IPerformanceMetric>;

}  // namespace Qavix::Qdk::Services::Log
