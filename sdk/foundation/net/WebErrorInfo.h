#pragma once

#include <memory>
#include <string>
#include <utility>

#include "sdk/foundation/net/IWebResponse.h"
#include "sdk/foundation/util/TextOf.h"

namespace Qavix::Core::Net {

class WebRequestBase;

// The request's text form ("" for none); secrets are redacted by the request itself.
std::string DescribeWebRequest(const WebRequestBase* request);

// The error of a failed send: its type, the request, and the response when one arrived.
template <typename T>
class WebErrorInfo {
 public:
  WebErrorInfo() = default;
  WebErrorInfo(T error, std::shared_ptr<WebRequestBase> request, std::shared_ptr<IWebResponse> response)
      : ErrorType(std::move(error)), Request(std::move(request)), Response(std::move(response)) {}

  T ErrorType{};
  std::shared_ptr<WebRequestBase> Request;
  std::shared_ptr<IWebResponse> Response;

  std::string ToString() const {
    return "[WebErrorInfo: ErrorType=" + Util::TextOf(ErrorType) + ", Request=" + DescribeWebRequest(Request.get()) +
           ", Response=" + (Response ? Response->ToString() : std::string()) + "]";
  }

  friend bool operator==(const WebErrorInfo& a, const WebErrorInfo& b) {
    return a.ErrorType == b.ErrorType && a.Request == b.Request && a.Response == b.Response;
  }
};

}  // namespace Qavix::Core::Net
