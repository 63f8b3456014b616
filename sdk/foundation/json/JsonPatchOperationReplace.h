/*
 * Writes the "replace" operation through the shared value layout. The operation owns its Value
 * fragment, which is embedded unvalidated and so has to be one finished JSON value when written.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "sdk/foundation/json/JsonPatchOperation.h"

namespace Qavix::Core::Json {

class JsonPatchOperationReplace : public JsonPatchOperation {
 public:
  JsonPatchOperationReplace(std::optional<std::string> path, JsonFragment value)
      : JsonPatchOperation(std::move(path)), Value(std::move(value)) {}

  void ToJson(JsonFragment& json) const override { _detail::WriteValueOperation(json, "replace", Path, Value); }
  using JsonPatchOperation::ToJson;

  JsonFragment Value;
};

}  // namespace Qavix::Core::Json
