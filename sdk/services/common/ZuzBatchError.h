#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sdk/services/common/ServiceClientResult.h"

namespace Qavix::Qdk::Services::Common {

// A batch request that the service refused as a whole.
class ZuzBatchError {
 public:
  ZuzBatchError() = default;
  ZuzBatchError(std::int32_t httpCode, std::optional<std::string> category, std::optional<std::string> message)
      : HttpCode(httpCode), Category(std::move(category)), Message(std::move(message)) {}

  // Status and the "Error-Category" and "Error-Message" headers (any case; absent stays absent).
  static ZuzBatchError From(const WebResponsePtr& response);

  std::int32_t HttpCode = 0;
  std::optional<std::string> Category;
  std::optional<std::string> Message;

  std::string ToString() const {
    return std::to_string(HttpCode) + " - " + Category.value_or("") + " - " + Message.value_or("");
  }
  friend bool operator==(const ZuzBatchError& a, const ZuzBatchError& b) {
    return a.HttpCode == b.HttpCode && a.Category == b.Category && a.Message == b.Message;
  }
};

}  // namespace Qavix::Qdk::Services::Common
