#pragma once

#include "sdk/foundation/net/IWebClient.h"
#include "sdk/foundation/net/WebRequestBase.h"

namespace Qavix::Core::Net {

class WebClientBase : public IWebClient {
 public:
  WebClientBase() = default;
  ~WebClientBase() override = default;
  WebClientBase(const WebClientBase&) = delete;
  WebClientBase& operator=(const WebClientBase&) = delete;

  virtual void Dispose() = 0;
};

}  // namespace Qavix::Core::Net
