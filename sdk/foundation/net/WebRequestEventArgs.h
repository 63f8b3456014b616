#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "sdk/foundation/net/IWebResponse.h"
#include "sdk/foundation/net/WebResult.h"
#include "sdk/foundation/util/Notification.h"

namespace Qavix::Core::Net {

class WebRequestBase;

// The data of the request events: the request and, once an attempt has run, its result.
class WebRequestEventArgs {
 public:
  WebRequestEventArgs() = default;
  WebRequestEventArgs(WebResult result, std::shared_ptr<WebRequestBase> request)
      : Request(std::move(request)), Result(std::move(result)) {}
  // A successful result for the response.
  WebRequestEventArgs(std::shared_ptr<WebRequestBase> request, std::shared_ptr<IWebResponse> response)
      : Request(request), Result(WebResult(request, std::move(response))) {}

  std::shared_ptr<WebRequestBase> Request;
  std::optional<WebResult> Result;

  std::shared_ptr<IWebResponse> Response() const { return Result ? Result->Response() : nullptr; }
};

// Raised with the sender (the request or client raising it) and the event data.
using WebRequestEvent = Util::Notification<const void*, const WebRequestEventArgs&>;

}  // namespace Qavix::Core::Net
