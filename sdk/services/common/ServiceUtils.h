#pragma once

// Turning finished service requests into typed results with the service's own error enumeration:
// the reply envelope, the maker's error objects and error headers, and small task helpers.
// Task helpers never fault for ordinary failures: canceled, faulted and failed requests become
// failed typed results. ParseQsr and GetErrorInfo raise errors on malformed replies.
//
// Error key: the "ERROR-CATEGORY" header, "|", the "ERROR-MESSAGE" header (absent counts as
// empty). An error table maps key fragments to errors and is walked in its order; the first entry
// whose text occurs in the key wins.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/tasks/Task.h"
#include "sdk/foundation/json/JsonObject.h"
#include "sdk/foundation/json/JsonReader.h"
#include "sdk/foundation/net/WebError.h"
#include "sdk/foundation/results/ErrorInfo.h"
#include "sdk/foundation/results/Result.h"
#include "sdk/services/common/QavixServiceResponse.h"
#include "sdk/services/common/ServiceClientResult.h"
#include "sdk/services/common/TaskForwarding.h"

namespace Qavix::Qdk::Services::Common {

template <typename TError>
using ErrorTable = std::vector<std::pair<std::string, TError>>;

class ServiceUtils {
 public:
  using JsonReader = Qavix::Core::Json::JsonReader;
  using GeneralErrorInfo = std::shared_ptr<Qavix::Core::ErrorInfo<>>;

  // The two error headers of a response (absent response or header: nullopt).
  static std::optional<std::string> ErrorCategory(const WebResponsePtr& response);
  static std::optional<std::string> ErrorMessage(const WebResponsePtr& response);
  static std::string ErrorKey(const WebResponsePtr& response);
  static bool HasNoErrorHeaders(const WebResponsePtr& response);

  // The inner error is a web error of type NoInternet, NoDns, Timeout or NetworkingError.
  static bool IsNetworkConnectionProblemOrInternetIsUnreachable(const GeneralErrorInfo& errorInfo);

  template <typename TError>
  static std::optional<TError> MatchErrorKey(const ErrorTable<TError>& errors, const std::string& key) {
    for (const auto& [fragment, value] : errors) {
      if (key.find(fragment) != std::string::npos) return value;
    }
    return std::nullopt;
  }

  // The envelope of the response's text (not ResponseValue), also for failed results. A result
  // without a response raises an error.
  template <typename TSuccess, typename TError, typename TValue>
  static std::optional<QavixServiceResponse<TSuccess, TError>> ParseQsr(
      const ServiceClientResult<TValue>& result,
      const typename QavixServiceResponse<TSuccess, TError>::DataParser& parseData,
      const typename QavixServiceResponse<TSuccess, TError>::ErrorParser& parseErrorData) {
    if (!result.Response()) throw std::invalid_argument("The request result has no response.");
    JsonReader reader(result.Response()->Text());
    return QavixServiceResponse<TSuccess, TError>::Parse(reader, parseData, parseErrorData);
  }

  template <typename TSuccess, typename TError, typename TValue>
  static auto ParseQsr(const Engine::Tasks::Task<ServiceClientResult<TValue>>& task,
                       const typename QavixServiceResponse<TSuccess, TError>::DataParser& parseData,
                       const typename QavixServiceResponse<TSuccess, TError>::ErrorParser& parseErrorData) {
    return ContinueOrForward(task, [parseData, parseErrorData](const ServiceClientResult<TValue>& r) {
      return ParseQsr<TSuccess, TError>(r, parseData, parseErrorData);
    });
  }

  // Synchronous mapping with an error function of (error info, retryable).
  template <typename TResult, typename TValue, typename FSuccess, typename FError>
  static TResult ExtractResponse(const ServiceClientResult<TValue>& content, FSuccess&& successResult,
                                 FError&& errorResult) {
    if (content.IsSuccessful()) {
      try {
        return successResult(content.ResponseValue());
      } catch (...) {
        auto info = std::make_shared<Qavix::Core::ErrorInfo<>>(Qavix::Core::Util::AnyValue(), "Unexpected response.",
                                                               nullptr, std::current_exception());
        return errorResult(GeneralErrorInfo(info), false);
      }
    }
    return errorResult(GeneralErrorInfo(content.ErrorInfo()), content.IsRetryable());
  }

  // Synchronous mapping to the service's error enumeration; errorResult takes a typed error info.
  template <typename TResult, typename TError, typename TValue, typename FSuccess, typename FError>
  static TResult ExtractResponse(const ServiceClientResult<TValue>& content, const ErrorTable<TError>& errors,
                                 TError unknownError, TError internalError, FSuccess&& successResult,
                                 FError&& errorResult) {
    using Info = Qavix::Core::ErrorInfo<TError>;
    if (content.IsSuccessful()) {
      try {
        return successResult(content.ResponseValue());
      } catch (...) {
        return errorResult(
            std::make_shared<Info>(unknownError, "Unexpected response.", nullptr, std::current_exception()));
      }
    }
    const auto& response = content.Response();
    if (response) {
      if (auto match = MatchErrorKey(errors, ErrorKey(response)))
        return errorResult(std::make_shared<Info>(*match, ErrorMessage(response).value_or("")));
      if (IsNetworkConnectionProblemOrInternetIsUnreachable(content.ErrorInfo()) || HasNoErrorHeaders(response)) {
        return errorResult(std::make_shared<Info>(internalError, content.ErrorInfo()->Message(), content.ErrorInfo()));
      }
      return errorResult(std::make_shared<Info>(unknownError, ErrorMessage(response).value_or("")));
    }
    return errorResult(std::make_shared<Info>(internalError, "No response.", content.ErrorInfo()));
  }

  template <typename TSuccess, typename TError, typename TValue, typename FSuccess>
  static Engine::Tasks::Task<Qavix::Core::Result<TSuccess, TError>> ExtractResponse(
      const Engine::Tasks::Task<ServiceClientResult<TValue>>& task, TError unknownError, TError internalError,
      FSuccess successResult) {
    return ExtractResponse<TSuccess, TError, TValue>(task, ErrorTable<TError>{}, unknownError, internalError,
                                                     std::move(successResult), false);
  }

  template <typename TSuccess, typename TError, typename TValue, typename FSuccess>
  static Engine::Tasks::Task<Qavix::Core::Result<TSuccess, TError>> ExtractResponse(
      const Engine::Tasks::Task<ServiceClientResult<TValue>>& task, const ErrorTable<TError>& errors,
      TError unknownError, TError internalError, FSuccess successResult) {
    return ExtractResponse<TSuccess, TError, TValue>(task, errors, unknownError, internalError,
                                                     std::move(successResult), true);
  }

  // Requests whose JSON body carries "status" (or "status_code"): 0 is success, anything else the
  // maker's error object.
  template <typename TError>
  static Engine::Tasks::Task<Qavix::Core::Result<TError>> CheckIfResponseSuccessful(
      const Engine::Tasks::Task<ServiceClientResult<std::shared_ptr<Qavix::Core::Json::JsonObject>>>& task,
      TError unknownError, TError internalError);

  template <typename TError, typename TValue>
  static Engine::Tasks::Task<Qavix::Core::Result<TError>> CheckIfResponseSuccessful(
      const Engine::Tasks::Task<ServiceClientResult<TValue>>& task, const ErrorTable<TError>& errors,
      TError unknownError, TError internalError);

  // The typed error of the maker's error object ("error", else "error_data"), its code made
  // negative; a code the enumeration does not define gives unknownError with
  // "[Unknown Error Code: {0}] {1}". `isDefined` tells which numbers the enumeration defines.
  template <typename TError>
  static std::shared_ptr<Qavix::Core::ErrorInfo<TError>> GetErrorInfo(
      const Qavix::Core::Json::JsonObject& dict, TError unknownError,
      const std::function<bool(std::int32_t)>& isDefined);

  // Marks the finished value inspected; DiscardErrors also reads a faulted task (which raises inside
  // its own step, where nobody observes it), IgnoreErrors leaves faulted and canceled tasks alone.
  template <typename T>
  static void DiscardErrors(const Engine::Tasks::Task<T>& task) {
    if (!task.IsValid()) return;
    task.ContinueWith([](const Engine::Tasks::Task<T>& done) { done.Result().PreventUncheckedError(); });
  }
  template <typename T>
  static void IgnoreErrors(const Engine::Tasks::Task<T>& task) {
    if (!task.IsValid()) return;
    task.ContinueWith([](const Engine::Tasks::Task<T>& done) {
      if (done.IsCompletedSuccessfully()) done.Result().PreventUncheckedError();
    });
  }

  // A list (or dictionary) of parsed elements; nullptr for a JSON null.
  template <typename T, typename F>
  static std::shared_ptr<const std::vector<T>> ParseReadOnlyCollection(JsonReader& reader, F&& parser) {
    if (!reader.ReadArrayStart()) return nullptr;
    auto list = std::make_shared<std::vector<T>>();
    if (reader.ReadArrayInitial()) {
      do { list->push_back(parser(reader)); } while (reader.ReadArrayNext());
    }
    return list;
  }

  template <typename T, typename F>
  static std::shared_ptr<const std::vector<std::pair<std::string, T>>> ParseReadOnlyDictionary(JsonReader& reader,
                                                                                               F&& parser) {
    if (!reader.ReadObjectStart()) return nullptr;
    auto entries = std::make_shared<std::vector<std::pair<std::string, T>>>();
    while (auto key = reader.ReadKey()) {
      std::string name = key->ToString();
      T value = parser(reader);
      auto found = std::find_if(entries->begin(), entries->end(), [&](const auto& e) { return e.first == name; });
      if (found != entries->end()) {
        found->second = std::move(value);  // a repeated key keeps the last value
      } else {
        entries->emplace_back(std::move(name), std::move(value));
      }
    }
    return entries;
  }

 private:
  template <typename TSuccess, typename TError, typename TValue, typename FSuccess>
  static Engine::Tasks::Task<Qavix::Core::Result<TSuccess, TError>> ExtractResponse(
      const Engine::Tasks::Task<ServiceClientResult<TValue>>& task, const ErrorTable<TError>& errors,
      TError unknownError, TError internalError, FSuccess successResult, bool mapHeaders) {
    using Out = Qavix::Core::Result<TSuccess, TError>;
    return ContinueAlways(
        task,
        [errors, unknownError, internalError, successResult,
         mapHeaders](const Engine::Tasks::Task<ServiceClientResult<TValue>>& done) -> Out {
          if (done.IsCanceled()) return Out::Error(internalError, "ExtractResponse antecedent was canceled.");
          if (done.IsFaulted())
            return Out::Error(internalError, "ExtractResponse antecedent was faulted.", nullptr, done.FirstException());
          const ServiceClientResult<TValue>& result = done.Result();
          if (result.IsSuccessful()) {
            try {
              return Out::Success(successResult(result.ResponseValue()));
            } catch (...) {
              return Out::Error(unknownError, "An exception occured while parsing the response.", nullptr,
                                std::current_exception());
            }
          }
          const auto& response = result.Response();
          if (!mapHeaders) {
            result.PreventUncheckedError();
            return Out::Error(internalError, "ExtractResponse antecedent was not successful.", result.ErrorInfo());
          }
          if (!response) {
            result.PreventUncheckedError();
            return Out::Error(internalError, "No response.", result.ErrorInfo());
          }
          const std::string key = ErrorKey(response);
          if (auto match = MatchErrorKey(errors, key)) return Out::Error(*match, ErrorMessage(response).value_or(""));
          result.PreventUncheckedError();
          if (HasNoErrorHeaders(response))
            return Out::Error(internalError, "Error occured, but no error headers were provided.", result.ErrorInfo());
          return Out::Error(unknownError, "Error unrecognized: " + key, result.ErrorInfo());
        });
  }
};

template <typename TError>
std::shared_ptr<Qavix::Core::ErrorInfo<TError>> ServiceUtils::GetErrorInfo(
    const Qavix::Core::Json::JsonObject& dict, TError unknownError,
    const std::function<bool(std::int32_t)>& isDefined) {
  static_assert(std::is_enum_v<TError>, "TError must be an enum");
  const Qavix::Core::Json::JsonObject* error = nullptr;
  if (auto v = dict.Find("error"); v && v->Object()) {
    error = v->Object();
  } else if (auto d = dict.Find("error_data"); d && d->Object()) {
    error = d->Object();
  }
  if (!error)
    throw std::invalid_argument(
        "The given dictionary does not have valid values for neither key \"error\" nor "
        "\"error_data\"");
  const auto* code = error->Find("code");
  const auto* message = error->Find("message");
  if (!code || !code->IsNumber()) throw std::out_of_range("The error object has no code.");
  if (!message || !message->IsString()) throw std::out_of_range("The error object has no message.");
  const std::int64_t raw = code->AsLong() ? *code->AsLong() : static_cast<std::int64_t>(std::trunc(*code->AsDouble()));
  const auto negative = static_cast<std::int32_t>(-std::llabs(raw));
  if (isDefined(negative))
    return std::make_shared<Qavix::Core::ErrorInfo<TError>>(static_cast<TError>(negative), *message->AsString());
  return std::make_shared<Qavix::Core::ErrorInfo<TError>>(
      unknownError, "[Unknown Error Code: " + std::to_string(negative) + "] " + *message->AsString());
}

template <typename TError>
Engine::Tasks::Task<Qavix::Core::Result<TError>> ServiceUtils::CheckIfResponseSuccessful(
    const Engine::Tasks::Task<ServiceClientResult<std::shared_ptr<Qavix::Core::Json::JsonObject>>>& task,
    TError unknownError, TError internalError) {
  static_assert(std::is_enum_v<TError>, "TError must be an enum");
  using Out = Qavix::Core::Result<TError>;
  using In = ServiceClientResult<std::shared_ptr<Qavix::Core::Json::JsonObject>>;
  return ContinueAlways(task, [unknownError, internalError](const Engine::Tasks::Task<In>& done) -> Out {
    if (done.IsCanceled()) return Out::Error(internalError, "CheckIfResponseSuccessful antecedent was canceled.");
    if (done.IsFaulted())
      return Out::Error(internalError, "CheckIfResponseSuccessful antecedent was faulted.", nullptr,
                        done.FirstException());
    const In& result = done.Result();
    if (!result.IsSuccessful()) {
      result.PreventUncheckedError();
      return Out::Error(internalError, std::nullopt, result.ErrorInfo());
    }
    const auto& dict = result.ResponseValue();
    const Qavix::Core::Json::JsonValue* status = dict ? dict->Find("status") : nullptr;
    if (!status || !status->IsNumber()) status = dict ? dict->Find("status_code") : nullptr;
    if (!status || !status->IsNumber())
      return Out::Error(internalError, "Unable to parse status/status_code from response data.");
    const bool zero = status->AsLong() ? *status->AsLong() == 0 : *status->AsDouble() == 0.0;
    if (zero) return Out::Success();
    try {
      // Without a name table for TError every number counts as defined.
      return Out::Error(GetErrorInfo<TError>(*dict, unknownError, [](std::int32_t) { return true; }));
    } catch (...) { return Out::Error(internalError, "Unable to parse error info", nullptr, std::current_exception()); }
  });
}

template <typename TError, typename TValue>
Engine::Tasks::Task<Qavix::Core::Result<TError>> ServiceUtils::CheckIfResponseSuccessful(
    const Engine::Tasks::Task<ServiceClientResult<TValue>>& task, const ErrorTable<TError>& errors, TError unknownError,
    TError internalError) {
  using Out = Qavix::Core::Result<TError>;
  using In = ServiceClientResult<TValue>;
  return ContinueAlways(task, [errors, unknownError, internalError](const Engine::Tasks::Task<In>& done) -> Out {
    if (done.IsCanceled()) return Out::Error(internalError, "CheckIfResponseSuccessful antecedent was canceled.");
    if (done.IsFaulted())
      return Out::Error(internalError, "CheckIfResponseSuccessful antecedent was faulted.", nullptr,
                        done.FirstException());
    const In& result = done.Result();
    const auto& response = result.Response();
    if (!response) {
      result.PreventUncheckedError();
      return Out::Error(internalError, "No response.", result.ErrorInfo());
    }
    if (HasNoErrorHeaders(response) && result.IsSuccessful()) return Out::Success();
    const std::string key = ErrorKey(response);
    if (auto match = MatchErrorKey(errors, key)) return Out::Error(*match, ErrorMessage(response).value_or(""));
    result.PreventUncheckedError();
    if (HasNoErrorHeaders(response))
      return Out::Error(internalError, "Error occured, but no error headers were provided.", result.ErrorInfo());
    return Out::Error(unknownError, "Error unrecognized: " + key, result.ErrorInfo());
  });
}

}  // namespace Qavix::Qdk::Services::Common
