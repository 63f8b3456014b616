#pragma once

// Outcomes as values. `Result<>` says whether an operation succeeded and, if not, carries an ErrorInfo;
// `Result<TError>` types the error and `Result<TSuccess, TError>` also carries the success value.
// Building a failed result raises the shared AnyError notification (subscribers see the general error
// info; the typed fields are set after them). Reading IsSuccessful, ErrorInfo or the error value marks a
// result as inspected; the mark is only recorded: nothing reports results that nobody inspected.

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sdk/foundation/results/ErrorInfo.h"
#include "sdk/foundation/results/Preconditions.h"
#include "sdk/foundation/util/Notification.h"
#include "sdk/foundation/util/TextOf.h"

namespace Qavix::Core {

template <typename... T>
class Result;

class ResultEventArgs;
class UncheckedErrorEventArgs;

template <>
class Result<> {
 public:
  virtual ~Result() = default;
  Result(const Result&) = default;
  Result(Result&&) noexcept = default;
  Result& operator=(const Result&) = default;
  Result& operator=(Result&&) noexcept = default;

  static Result<> Success() { return Result<>(true, nullptr); }
  static Result<> Error(Util::AnyValue error, std::optional<std::string> message = std::nullopt,
                        std::shared_ptr<Core::ErrorInfo<>> innerError = nullptr,
                        std::exception_ptr exception = nullptr) {
    return Result<>(false, std::make_shared<Core::ErrorInfo<>>(std::move(error), std::move(message),
                                                               std::move(innerError), std::move(exception)));
  }
  // The given error info unchanged; the flag only selects this form.
  static Result<> Error(std::shared_ptr<Core::ErrorInfo<>> errorInfo, bool /*useErrorInfo*/) {
    return Result<>(false, std::move(errorInfo));
  }

  bool IsSuccessful() const {
    _errorChecked = true;
    return _isSuccessful;
  }
  bool PeekSuccessful() const { return _isSuccessful; }
  const std::shared_ptr<Core::ErrorInfo<>>& ErrorInfo() const {
    _errorChecked = true;
    return _errorInfo;
  }
  // The error of a failed result; on a successful one a precondition failure and the empty value.
  Util::AnyValue ErrorValue() const {
    if (!Preconditions::False(_isSuccessful)) return Util::AnyValue();
    _errorChecked = true;
    return _errorInfo ? _errorInfo->Error() : Util::AnyValue();
  }
  bool IsErrorChecked() const { return _errorChecked; }
  Result<>& ResetErrorCheck() {
    _errorChecked = false;
    return *this;
  }
  void DiscardErrors() const { _errorChecked = true; }
  void PreventUncheckedError() const { _errorChecked = true; }

  virtual std::string ToString() const {
    return _isSuccessful ? std::string("Success") : "Error: " + (_errorInfo ? _errorInfo->ToString() : std::string());
  }

  static bool TrackAllResults();
  static void SetTrackAllResults(bool value);
  // Results are never tracked, so this is always empty; kept for callers that drain it.
  static std::vector<Result<>> DrainTrackedResults();
  static Util::Notification<const ResultEventArgs&>& AnyError();
  static Util::Notification<const UncheckedErrorEventArgs&>& UncheckedError();

 protected:
  Result(bool isSuccessful, std::shared_ptr<Core::ErrorInfo<>> errorInfo)
      : _isSuccessful(isSuccessful), _errorInfo(std::move(errorInfo)) {
    if (!_isSuccessful) RaiseAnyError();
  }

 private:
  void RaiseAnyError() const;

  bool _isSuccessful;
  std::shared_ptr<Core::ErrorInfo<>> _errorInfo;
  mutable bool _errorChecked = false;
};

class ResultEventArgs {
 public:
  explicit ResultEventArgs(const Core::Result<>& result) : _result(&result) {}
  const Core::Result<>& Result() const { return *_result; }

 private:
  const Core::Result<>* _result;
};

class UncheckedErrorEventArgs {
 public:
  UncheckedErrorEventArgs(Core::Result<> result, std::string stackTrace)
      : _result(std::move(result)), _stackTrace(std::move(stackTrace)) {}
  const Core::Result<>& Result() const { return _result; }
  const std::string& StackTrace() const { return _stackTrace; }
  std::string ToString() const {
    return "[Result: " + _result.ToString() + ", Stack trace on creation: \n" + _stackTrace + "]";
  }

 private:
  Core::Result<> _result;
  std::string _stackTrace;
};

template <typename TError>
class Result<TError> : public Result<> {
 public:
  static Result<TError> Success() { return Result<TError>(true, nullptr); }
  static Result<TError> Error(TError error, std::optional<std::string> errorMessage = std::nullopt,
                              std::shared_ptr<Core::ErrorInfo<>> innerError = nullptr,
                              std::exception_ptr exception = nullptr) {
    return Result<TError>(false,
                          std::make_shared<Core::ErrorInfo<TError>>(std::move(error), std::move(errorMessage),
                                                                    std::move(innerError), std::move(exception)));
  }
  static Result<TError> Error(std::shared_ptr<Core::ErrorInfo<TError>> errorInfo) {
    return Result<TError>(false, std::move(errorInfo));
  }

  const std::shared_ptr<Core::ErrorInfo<TError>>& ErrorInfo() const {
    Result<>::ErrorInfo();
    return _error;
  }
  // The typed error of a failed result; on a successful one a precondition failure and the default.
  TError ErrorValue() const {
    if (!Preconditions::False(PeekSuccessful())) return TError{};
    Result<>::ErrorInfo();
    return _error ? _error->Error() : TError{};
  }
  Result<TError>& ResetErrorCheck() {
    Result<>::ResetErrorCheck();
    return *this;
  }

 protected:
  Result(bool isSuccessful, std::shared_ptr<Core::ErrorInfo<TError>> error) : Result<>(isSuccessful, error) {
    _error = std::move(error);
  }

 private:
  std::shared_ptr<Core::ErrorInfo<TError>> _error;
};

template <typename TSuccess, typename TError>
class Result<TSuccess, TError> : public Result<TError> {
 public:
  static Result<TSuccess, TError> Success(TSuccess value) {
    return Result<TSuccess, TError>(true, nullptr, std::move(value));
  }
  static Result<TSuccess, TError> Error(TError error, std::optional<std::string> errorMessage = std::nullopt,
                                        std::shared_ptr<Core::ErrorInfo<>> innerError = nullptr,
                                        std::exception_ptr exception = nullptr) {
    return Result<TSuccess, TError>(
        false,
        std::make_shared<Core::ErrorInfo<TError>>(std::move(error), std::move(errorMessage), std::move(innerError),
                                                  std::move(exception)),
        TSuccess{});
  }
  static Result<TSuccess, TError> Error(std::shared_ptr<Core::ErrorInfo<TError>> errorInfo) {
    return Result<TSuccess, TError>(false, std::move(errorInfo), TSuccess{});
  }

  // The value of a successful result; on a failed one a precondition failure and the default.
  // Does not mark the result inspected.
  TSuccess SuccessValue() const {
    if (!Preconditions::True(this->PeekSuccessful())) return TSuccess{};
    return _value;
  }
  TSuccess GetValueOrDefaultOnError() const { return this->IsSuccessful() ? _value : TSuccess{}; }
  Result<TSuccess, TError>& ResetErrorCheck() {
    Result<>::ResetErrorCheck();
    return *this;
  }
  std::string ToString() const override {
    if (this->PeekSuccessful()) return "Success: " + Util::TextOf(_value);
    return Result<>::ToString();
  }

 protected:
  Result(bool isSuccessful, std::shared_ptr<Core::ErrorInfo<TError>> error, TSuccess value)
      : Result<TError>(isSuccessful, std::move(error)), _value(std::move(value)) {}

 private:
  TSuccess _value;
};

}  // namespace Qavix::Core
