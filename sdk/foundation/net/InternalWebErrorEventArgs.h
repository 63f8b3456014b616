#pragma once

#include <memory>
#include <string>
#include <utility>

#include "sdk/foundation/util/Notification.h"

namespace Qavix::Core::Net {
class WebRequestBase;
}

namespace Qavix::Core::Net::EngineWebRequestImplementation {

// A low-level network error of one attempt, and whether the request will try again.
class InternalWebErrorEventArgs {
 public:
  InternalWebErrorEventArgs(std::shared_ptr<WebRequestBase> request, std::string error, bool willRetry)
      : Request(std::move(request)), Error(std::move(error)), WillRetry(willRetry) {}

  std::shared_ptr<WebRequestBase> Request;
  std::string Error;
  bool WillRetry;
};

using InternalWebErrorEvent = Util::Notification<const void*, const InternalWebErrorEventArgs&>;

}  // namespace Qavix::Core::Net::EngineWebRequestImplementation
