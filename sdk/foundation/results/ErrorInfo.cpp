#include "sdk/foundation/results/ErrorInfo.h"

#include <typeinfo>

#include "sdk/foundation/util/StringFormat.h"

namespace Qavix::Core {

ErrorInfo<>::ErrorInfo(Util::AnyValue error, std::optional<std::string> message,
                       std::shared_ptr<ErrorInfo<>> innerError, std::exception_ptr exception)
    : _error(std::move(error)), _innerError(std::move(innerError)), _exception(std::move(exception)) {
  _message = GetErrorMessage(_error, message, _innerError.get(), _exception);
}

std::string ErrorInfo<>::GetErrorMessage(const Util::AnyValue& error, const std::optional<std::string>& errorMessage,
                                         const ErrorInfo<>* innerError, const std::exception_ptr& exception) {
  if (errorMessage) return *errorMessage;
  if (error.HasValue()) return error.ToString();
  if (innerError != nullptr) return innerError->Message();
  if (exception) return ExceptionMessage(exception);
  return std::string();
}

std::string ErrorInfo<>::ExceptionTypeName(const std::exception_ptr& exception) {
  if (!exception) return std::string();
  const std::type_info* type = nullptr;
  try {
    std::rethrow_exception(exception);
  } catch (const std::exception& e) { type = &typeid(e); } catch (...) {
    return "unknown exception";
  }
  return Util::TypeNameOf(*type);
}

std::string ErrorInfo<>::ExceptionMessage(const std::exception_ptr& exception) {
  if (!exception) return std::string();
  try {
    std::rethrow_exception(exception);
  } catch (const std::exception& e) { return e.what(); } catch (...) {
    return std::string();
  }
}

std::string ErrorInfo<>::ToString() const {
  if (_exception) {
    // No stack trace is captured with exceptions here, so that part stays empty.
    return Util::StringFormat::Format(
        "Error={0}, Message={1}, Exception Type={2}, Exception Message={3}, Stack Trace: {4}", _error.ToString(),
        _message, ExceptionTypeName(_exception), ExceptionMessage(_exception), std::string());
  }
  std::string inner;
  if (_innerError) inner = "  Inner Error: \n" + _innerError->ToString();
  return Util::StringFormat::Format("Error={0}, Message={1}.{2}", _error.ToString(), _message, inner);
}

}  // namespace Qavix::Core
