#include "sdk/services/common/ServiceUtils.h"

#include "sdk/foundation/net/WebErrorInfo.h"

namespace Qavix::Qdk::Services::Common {

namespace Net = Qavix::Core::Net;

std::optional<std::string> ServiceUtils::ErrorCategory(const WebResponsePtr& response) {
  if (!response) return std::nullopt;
  return response->GetHeader("ERROR-CATEGORY");
}

std::optional<std::string> ServiceUtils::ErrorMessage(const WebResponsePtr& response) {
  if (!response) return std::nullopt;
  return response->GetHeader("ERROR-MESSAGE");
}

std::string ServiceUtils::ErrorKey(const WebResponsePtr& response) {
  return ErrorCategory(response).value_or("") + "|" + ErrorMessage(response).value_or("");
}

bool ServiceUtils::HasNoErrorHeaders(const WebResponsePtr& response) {
  return ErrorCategory(response).value_or("").empty() && ErrorMessage(response).value_or("").empty();
}

bool ServiceUtils::IsNetworkConnectionProblemOrInternetIsUnreachable(const GeneralErrorInfo& errorInfo) {
  if (!errorInfo || !errorInfo->InnerError()) return false;
  const auto* web = errorInfo->InnerError()->Error().As<Net::WebErrorInfo<Net::WebError>>();
  if (!web) return false;
  switch (web->ErrorType) {
    case Net::WebError::NoInternet:
    case Net::WebError::NoDns:
    case Net::WebError::Timeout:
    case Net::WebError::NetworkingError:
      return true;
    default:
      return false;
  }
}

}  // namespace Qavix::Qdk::Services::Common
