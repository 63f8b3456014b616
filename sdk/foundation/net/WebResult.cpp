#include "sdk/foundation/net/WebResult.h"

#include "sdk/foundation/net/WebRequestBase.h"

namespace Qavix::Core::Net {

WebResult::WebResult(std::shared_ptr<WebRequestBase> request, std::shared_ptr<IWebResponse> response)
    : Base(true, nullptr), _request(std::move(request)), _response(std::move(response)) {}

WebResult::WebResult(std::shared_ptr<WebRequestBase> request, std::shared_ptr<IWebResponse> response, bool isRetryable,
                     WebError error, std::optional<std::string> message, std::shared_ptr<Core::ErrorInfo<>> innerError,
                     std::exception_ptr exception)
    : WebResult(std::move(request), std::move(response)) {
  auto info = std::make_shared<Core::ErrorInfo<WebErrorInfo<WebError>>>(
      WebErrorInfo<WebError>(error, _request, _response), std::move(message), std::move(innerError),
      std::move(exception));
  static_cast<Base&>(*this) = Base::Error(info);
  _error = std::move(info);
  _isRetryable = isRetryable;
}

WebError WebResult::PeekError() const {
  return PeekSuccessful() || !_error ? WebError::None : _error->Error().ErrorType;
}

std::string WebResult::ToString() const {
  const std::string response = _response ? _response->ToString() : std::string();
  if (PeekSuccessful()) return "Success - Request: " + DescribeWebRequest(_request.get()) + "\nResponse: " + response;
  return "Error - Error Info: " + (_error ? _error->ToString() : std::string()) +
         ", Retryable: " + (_isRetryable ? "True" : "False") + ", Request: " + DescribeWebRequest(_request.get()) +
         "\nResponse: " + response;
}

}  // namespace Qavix::Core::Net
