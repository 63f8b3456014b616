/*
 * Writes the "add" operation with its members in the order op, path, value. The value is embedded
 * without another check, so the fragment passed in must already hold one complete JSON value.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "sdk/foundation/json/JsonPatchOperation.h"

namespace Qavix::Core::Json {

class JsonPatchOperationAdd : public JsonPatchOperation {
 public:
  JsonPatchOperationAdd(std::optional<std::string> path, JsonFragment value)
      : JsonPatchOperation(std::move(path)), Value(std::move(value)) {}

  void ToJson(JsonFragment& json) const override {
    json.ObjectBegin(3);
    json.Put("op", "add");
    json.Put("path", Path);
    json.Put("value", Value);
    json.ObjectEnd();
  }
  using JsonPatchOperation::ToJson;

  JsonFragment Value;
};

}  // namespace Qavix::Core::Json
