#pragma once

#include <memory>

#include "sdk/foundation/net/IWebRequest.h"

namespace Qavix::Core::Net {

// The base of every request. Requests live in shared pointers: their results and events name them.
class WebRequestBase : public IWebRequest, public std::enable_shared_from_this<WebRequestBase> {
 public:
  WebRequestBase() = default;
  ~WebRequestBase() override = default;
  WebRequestBase(const WebRequestBase&) = delete;
  WebRequestBase& operator=(const WebRequestBase&) = delete;

  virtual void Dispose() = 0;
};

}  // namespace Qavix::Core::Net
