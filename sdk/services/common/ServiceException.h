#pragma once

#include <stdexcept>
#include <string>

#include "sdk/services/common/OrderedHeaders.h"

namespace Qavix::Qdk::Services::Common {

// A service error as an exception: "Service error: " + category + " - " + message. Part of the
// package's surface; nothing in this program raises it.
class ServiceException : public std::runtime_error {
 public:
  ServiceException(std::string category, std::string message, OrderedHeaders responseHeaders)
      : std::runtime_error("Service error: " + category + " - " + message),
        ServiceMessage(std::move(message)),
        ErrorCategory(std::move(category)),
        ResponseHeaders(std::move(responseHeaders)) {}

  std::string ServiceMessage;
  std::string ErrorCategory;
  OrderedHeaders ResponseHeaders;
};

}  // namespace Qavix::Qdk::Services::Common
