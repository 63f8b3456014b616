/*
 * Writes the "remove" operation, an object of just two members, op and path. It carries no value,
 * so the path in the base class is its whole state.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "sdk/foundation/json/JsonPatchOperation.h"

namespace Qavix::Core::Json {

class JsonPatchOperationRemove : public JsonPatchOperation {
 public:
  explicit JsonPatchOperationRemove(std::optional<std::string> path) : JsonPatchOperation(std::move(path)) {}

  void ToJson(JsonFragment& json) const override {
    json.ObjectBegin(2);
    json.Put("op", "remove");
    json.Put("path", Path);
    json.ObjectEnd();
  }
  using JsonPatchOperation::ToJson;
};

}  // namespace Qavix::Core::Json
