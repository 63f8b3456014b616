#pragma once

// The maker's reply envelope: {"success", "http_code", "status_code", "data", "error_data"} in any
// order. "http_code" from 200 to 299 selects the data parser on "data"; anything else (also a
// missing "http_code", even with "success" true) selects the error parser on "error_data". A parser
// is given no reader (nullptr) when its member is missing. Only one parser runs.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "sdk/foundation/json/JsonReader.h"
#include "sdk/foundation/json/JsonToken.h"
#include "sdk/foundation/results/Either.h"

namespace Qavix::Qdk::Services::Common {

template <typename TSuccess, typename TError>
class QavixServiceResponse {
 public:
  using JsonReader = Qavix::Core::Json::JsonReader;
  using DataParser = std::function<TSuccess(JsonReader*)>;
  using ErrorParser = std::function<TError(JsonReader*)>;

  std::int32_t HttpCode = 0;
  std::int32_t StatusCode = 0;
  Qavix::Core::Either<TSuccess, TError> Result = Qavix::Core::Either<TSuccess, TError>::Right(TError{});

  bool IsSuccess() const { return Result.IsLeft(); }
  TSuccess Data() const {
    return Result.Match([](const TSuccess& s) { return s; }, [](const TError&) { return TSuccess{}; });
  }
  TError ErrorData() const {
    return Result.Match([](const TSuccess&) { return TError{}; }, [](const TError& e) { return e; });
  }

  // No envelope (nullopt) when the reply is the word null. Reader failures propagate.
  static std::optional<QavixServiceResponse> Parse(JsonReader& reader, const DataParser& parseData,
                                                   const ErrorParser& parseErrorData) {
    if (!reader.ReadObjectStart()) return std::nullopt;
    QavixServiceResponse response;
    std::optional<JsonReader> data;
    std::optional<JsonReader> errorData;
    while (auto key = reader.ReadKey()) {
      if (*key == "success") {
        reader.IgnoreObject();
      } else if (*key == "http_code") {
        if (auto code = reader.ReadInt()) response.HttpCode = *code;
      } else if (*key == "status_code") {
        if (auto code = reader.ReadInt()) response.StatusCode = *code;
      } else if (*key == "data") {
        data.emplace(reader);
        reader.IgnoreObject();
      } else if (*key == "error_data") {
        errorData.emplace(reader);
        reader.IgnoreObject();
      } else {
        reader.ReadObject();
      }
    }
    if (response.HttpCode >= 200 && response.HttpCode <= 299) {
      response.Result = Qavix::Core::Either<TSuccess, TError>::Left(parseData(data ? &*data : nullptr));
    } else {
      response.Result = Qavix::Core::Either<TSuccess, TError>::Right(parseErrorData(errorData ? &*errorData : nullptr));
    }
    return response;
  }
};

}  // namespace Qavix::Qdk::Services::Common
