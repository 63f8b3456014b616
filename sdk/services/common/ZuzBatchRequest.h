#pragma once

#include <optional>
#include <string>

#include "sdk/foundation/net/WebMethod.h"
#include "sdk/services/common/OrderedHeaders.h"

namespace Qavix::Qdk::Services::Common {

// One inner call of a batch: method, URL or path (passed through unchanged), an optional body as
// ready JSON, optional headers.
struct ZuzBatchRequest {
  ZuzBatchRequest(Qavix::Core::Net::WebMethod webMethod, std::string url,
                  std::optional<std::string> payload = std::nullopt,
                  std::optional<OrderedHeaders> headers = std::nullopt)
      : WebMethod(webMethod), Url(std::move(url)), Payload(std::move(payload)), Headers(std::move(headers)) {}

  Qavix::Core::Net::WebMethod WebMethod;
  std::string Url;
  std::optional<std::string> Payload;
  std::optional<OrderedHeaders> Headers;
};

}  // namespace Qavix::Qdk::Services::Common
