#pragma once

// The description of one failure: an error value of any type, a message worked out once when the
// failure is described, the exception that caused it and the failure that caused this one.
// `ErrorInfo<>` is the general form; `ErrorInfo<TError>` keeps the error typed as well.

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "sdk/foundation/util/AnyValue.h"

namespace Qavix::Core {

template <typename... T>
class ErrorInfo;

template <>
class ErrorInfo<> {
 public:
  ErrorInfo(Util::AnyValue error, std::optional<std::string> message = std::nullopt,
            std::shared_ptr<ErrorInfo<>> innerError = nullptr, std::exception_ptr exception = nullptr);
  virtual ~ErrorInfo() = default;

  const Util::AnyValue& Error() const { return _error; }
  void SetError(Util::AnyValue error) { _error = std::move(error); }
  const std::string& Message() const { return _message; }
  void SetMessage(std::string message) { _message = std::move(message); }
  const std::exception_ptr& Exception() const { return _exception; }
  void SetException(std::exception_ptr exception) { _exception = std::move(exception); }
  const std::shared_ptr<ErrorInfo<>>& InnerError() const { return _innerError; }
  void SetInnerError(std::shared_ptr<ErrorInfo<>> innerError) { _innerError = std::move(innerError); }

  // The first that applies: the message (an empty one counts), the error's text, the inner error's
  // message, the exception's message, the empty text.
  static std::string GetErrorMessage(const Util::AnyValue& error, const std::optional<std::string>& errorMessage,
                                     const ErrorInfo<>* innerError, const std::exception_ptr& exception);

  virtual std::string ToString() const;

  // The type name and message of a captured exception ("" and "" for none).
  static std::string ExceptionTypeName(const std::exception_ptr& exception);
  static std::string ExceptionMessage(const std::exception_ptr& exception);

 private:
  Util::AnyValue _error;
  std::string _message;
  std::shared_ptr<ErrorInfo<>> _innerError;
  std::exception_ptr _exception;
};

template <typename TError>
class ErrorInfo<TError> : public ErrorInfo<> {
 public:
  ErrorInfo(TError error, std::optional<std::string> message = std::nullopt,
            std::shared_ptr<ErrorInfo<>> innerError = nullptr, std::exception_ptr exception = nullptr)
      : ErrorInfo<>(Util::AnyValue(error), std::move(message), std::move(innerError), std::move(exception)),
        _typedError(std::move(error)) {}

  const TError& Error() const { return _typedError; }
  void SetError(TError error) {
    ErrorInfo<>::SetError(Util::AnyValue(error));
    _typedError = std::move(error);
  }

 private:
  TError _typedError;
};

}  // namespace Qavix::Core
