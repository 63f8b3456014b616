#pragma once

#include <memory>
#include <optional>
#include <string>

#include "sdk/foundation/json/JsonObject.h"
#include "sdk/foundation/results/Result.h"

namespace Qavix::Qdk::Services::UserData {

// The whole reply body of a user-data call as a dictionary; absent on a failed result.
class UserDataQueryResult : public Qavix::Core::Result<> {
 public:
  // Success; an absent dictionary becomes an empty one.
  explicit UserDataQueryResult(std::shared_ptr<Qavix::Core::Json::JsonObject> results)
      : Result<>(true, nullptr),
        _results(results ? std::move(results) : std::make_shared<Qavix::Core::Json::JsonObject>()) {}
  // Failure with no error value.
  UserDataQueryResult(std::optional<std::string> message, std::shared_ptr<Qavix::Core::ErrorInfo<>> innerError,
                      std::exception_ptr exception)
      : Result<>(false, std::make_shared<Qavix::Core::ErrorInfo<>>(Qavix::Core::Util::AnyValue(), std::move(message),
                                                                   std::move(innerError), std::move(exception))) {}

  const std::shared_ptr<Qavix::Core::Json::JsonObject>& Results() const { return _results; }

 private:
  std::shared_ptr<Qavix::Core::Json::JsonObject> _results;
};

}  // namespace Qavix::Qdk::Services::UserData
