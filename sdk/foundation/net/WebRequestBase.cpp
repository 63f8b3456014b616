#include "sdk/foundation/net/WebRequestBase.h"

namespace Qavix::Core::Net {

std::string DescribeWebRequest(const WebRequestBase* request) {
  return request ? request->ToString() : std::string();
}

}  // namespace Qavix::Core::Net
