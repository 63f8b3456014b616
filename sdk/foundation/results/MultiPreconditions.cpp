#include "sdk/foundation/results/MultiPreconditions.h"

namespace Qavix::Core {

PreconditionsResult MultiPreconditions::CheckForFailure(PreconditionsResult result) {
  if (!result.ErrorMessage) return result;
  ++failCount;
  if (failCount <= maxNumberMessages) {
    if (errorMessage) {
      *errorMessage += ";\n";
    } else {
      errorMessage.emplace();
    }
    const std::string& message = *result.ErrorMessage;
    if (message.size() > static_cast<size_t>(maxErrorMessageLength)) {
      errorMessage->append(message, 0, static_cast<size_t>(maxErrorMessageLength) - 3);
      *errorMessage += "...";
    } else {
      *errorMessage += message;
    }
    errorMessageLength = static_cast<int>(errorMessage->size());
  } else {
    errorMessage->resize(static_cast<size_t>(errorMessageLength));
    *errorMessage += '\n';
    *errorMessage += std::to_string(failCount - maxNumberMessages);
    *errorMessage += " additional error messages not included";
  }
  return result;
}

}  // namespace Qavix::Core
