#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "sdk/foundation/net/IWebResponse.h"
#include "sdk/foundation/net/WebError.h"
#include "sdk/foundation/net/WebErrorInfo.h"
#include "sdk/foundation/results/Result.h"

namespace Qavix::Core::Net {

class WebRequestBase;

// The outcome of one send: success with the response, or a classified failure that says whether a
// retry could help.
class WebResult : public Result<WebErrorInfo<WebError>> {
 public:
  using Base = Result<WebErrorInfo<WebError>>;

  // Success.
  WebResult(std::shared_ptr<WebRequestBase> request, std::shared_ptr<IWebResponse> response);
  // Failure.
  WebResult(std::shared_ptr<WebRequestBase> request, std::shared_ptr<IWebResponse> response, bool isRetryable,
            WebError error, std::optional<std::string> message, std::shared_ptr<Core::ErrorInfo<>> innerError,
            std::exception_ptr exception);

  const std::shared_ptr<WebRequestBase>& Request() const { return _request; }
  const std::shared_ptr<IWebResponse>& Response() const { return _response; }
  bool IsRetryable() const { return _isRetryable; }
  // The error type without marking the result inspected; None for a success.
  WebError PeekError() const;

  std::string ToString() const override;

 private:
  std::shared_ptr<WebRequestBase> _request;
  std::shared_ptr<IWebResponse> _response;
  bool _isRetryable = false;
  std::shared_ptr<Core::ErrorInfo<WebErrorInfo<WebError>>> _error;
};

}  // namespace Qavix::Core::Net
