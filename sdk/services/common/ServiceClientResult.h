#pragma once

// The outcome of one call through the service client: whether the HTTP exchange worked, the reply
// (text or a JSON dictionary) on success, the request that was sent and the response received. The
// service client never marks a result retryable; callers decide retries themselves.

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "sdk/foundation/json/Json.h"
#include "sdk/foundation/json/JsonObject.h"
#include "sdk/foundation/net/IWebResponse.h"
#include "sdk/foundation/net/WebErrorInfo.h"
#include "sdk/foundation/net/WebRequestBase.h"
#include "sdk/foundation/results/Result.h"
#include "sdk/foundation/util/TextOf.h"
#include "sdk/services/common/SecretRedaction.h"
#include "sdk/services/common/TransportError.h"

namespace Qavix::Qdk::Services::Common {

using TransportErrorInfo = Qavix::Core::Net::WebErrorInfo<TransportError>;
using WebRequestPtr = std::shared_ptr<Qavix::Core::Net::WebRequestBase>;
using WebResponsePtr = std::shared_ptr<Qavix::Core::Net::IWebResponse>;

// The text form of a response for diagnostics: status and body, secrets redacted.
std::string DescribeResponse(const WebResponsePtr& response);
std::string DescribeRequest(const WebRequestPtr& request);

template <typename T>
class ServiceClientResult : public Qavix::Core::Result<TransportErrorInfo> {
  using Base = Qavix::Core::Result<TransportErrorInfo>;

 public:
  using ValueType = T;
  using ErrorInfoType = Qavix::Core::ErrorInfo<TransportErrorInfo>;

  // Success.
  ServiceClientResult(T value, WebRequestPtr request, WebResponsePtr response)
      : Base(true, nullptr), _value(std::move(value)), _request(std::move(request)), _response(std::move(response)) {}

  // Failure described by its parts.
  ServiceClientResult(TransportError error, WebRequestPtr request, WebResponsePtr response,
                      std::optional<std::string> errorMessage, std::shared_ptr<Qavix::Core::ErrorInfo<>> innerError,
                      bool isRetryable)
      : ServiceClientResult(std::make_shared<ErrorInfoType>(TransportErrorInfo(error, request, response),
                                                            std::move(errorMessage), std::move(innerError)),
                            request, response, isRetryable) {}

  // Failure reusing an existing error.
  ServiceClientResult(std::shared_ptr<ErrorInfoType> error, WebRequestPtr request, WebResponsePtr response,
                      bool isRetryable)
      : Base(false, error),
        _error(error),
        _request(std::move(request)),
        _response(std::move(response)),
        _isRetryable(isRetryable) {}

  const T& ResponseValue() const { return _value; }
  const WebRequestPtr& Request() const { return _request; }
  const WebResponsePtr& Response() const { return _response; }
  bool IsRetryable() const { return _isRetryable; }

  std::string ToString() const override {
    const std::string tail = ", Request=" + DescribeRequest(_request) + ", Response=" + DescribeResponse(_response) +
                             ", IsRetryable=" + (_isRetryable ? "True" : "False");
    if (PeekSuccessful()) return "Success: ResponseValue=" + SecretRedaction::RedactJsonText(ValueText()) + tail;
    return "Error: Info=" + (_error ? _error->ToString() : std::string()) + tail;
  }

 private:
  std::string ValueText() const {
    if constexpr (std::is_same_v<T, std::shared_ptr<Qavix::Core::Json::JsonObject>>) {
      return _value ? Qavix::Core::Json::Serialize(Qavix::Core::Json::JsonValue(_value)) : std::string();
    } else {
      return Qavix::Core::Util::TextOf(_value);
    }
  }

  T _value{};
  std::shared_ptr<ErrorInfoType> _error;  // the base's error, read here without marking it inspected
  WebRequestPtr _request;
  WebResponsePtr _response;
  bool _isRetryable = false;
};

}  // namespace Qavix::Qdk::Services::Common
