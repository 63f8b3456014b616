/*
 * Builds the error value from a refused batch's response; with no response the code is 0 and both
 * texts are absent.
 */
#include "sdk/services/common/ZuzBatchError.h"

namespace Qavix::Qdk::Services::Common {

ZuzBatchError ZuzBatchError::From(const WebResponsePtr& response) {
  if (!response) return ZuzBatchError();
  return ZuzBatchError(response->Status(), response->GetHeader("Error-Category"), response->GetHeader("Error-Message"));
}

}  // namespace Qavix::Qdk::Services::Common
