#include "sdk/services/common/ServiceClientResult.h"

#include "sdk/foundation/net/WebRequestBase.h"

namespace Qavix::Qdk::Services::Common {

std::string DescribeRequest(const WebRequestPtr& request) {
  return Qavix::Core::Net::DescribeWebRequest(request.get());
}

std::string DescribeResponse(const WebResponsePtr& response) {
  if (!response) return std::string();
  return "[Status=" + std::to_string(response->Status()) +
         ", Text=" + SecretRedaction::RedactJsonText(response->Text()) + "]";
}

}  // namespace Qavix::Qdk::Services::Common
