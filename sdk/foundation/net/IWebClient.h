#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/foundation/net/WebHeaders.h"
#include "sdk/foundation/net/WebMethod.h"
#include "sdk/foundation/net/WebRequestEventArgs.h"

namespace Qavix::Core::Net {

class WebRequestBase;

// Form fields in insertion order.
using WebParameters = WebHeaders;
// Runs on every request just before it is sent; may rewrite URL, headers or body.
using RewriteHookAction = std::function<void(WebRequestBase&)>;

// Creates requests and forwards each request's events once to its own, with itself as sender.
class IWebClient {
 public:
  virtual ~IWebClient() = default;

  virtual RewriteHookAction RewriteHook() const = 0;
  virtual void SetRewriteHook(RewriteHookAction hook) = 0;
  virtual WebRequestEvent& OnRequestStarted() = 0;
  virtual WebRequestEvent& OnError() = 0;
  virtual WebRequestEvent& OnSuccess() = 0;
  // Copied into every request the client creates.
  virtual bool HoldCompletion() const = 0;
  virtual void SetHoldCompletion(bool hold) = 0;
  // A form POST of the fields; null when the client is disposed or the URL is missing.
  virtual std::shared_ptr<WebRequestBase> CreateRequest(const std::optional<std::string>& url,
                                                        const std::optional<WebParameters>& parameters) = 0;
  // Null when the client is disposed or the URL is missing.
  virtual std::shared_ptr<WebRequestBase> CreateRequest(WebMethod method, const std::optional<std::string>& url,
                                                        std::optional<std::vector<std::uint8_t>> payload) = 0;
};

}  // namespace Qavix::Core::Net
