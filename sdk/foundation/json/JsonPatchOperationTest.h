/*
 * Writes the "test" operation: op, path, and the value to compare with, in that order. Nothing is
 * compared here; Value is only embedded as it stands, so it must be one complete JSON value.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "sdk/foundation/json/JsonPatchOperation.h"

namespace Qavix::Core::Json {

class JsonPatchOperationTest : public JsonPatchOperation {
 public:
  JsonPatchOperationTest(std::optional<std::string> path, JsonFragment value)
      : JsonPatchOperation(std::move(path)), Value(std::move(value)) {}

  void ToJson(JsonFragment& json) const override {
    json.ObjectBegin(3);
    json.Put("op", "test");
    json.Put("path", Path);
    json.Put("value", Value);
    json.ObjectEnd();
  }
  using JsonPatchOperation::ToJson;

  JsonFragment Value;
};

}  // namespace Qavix::Core::Json
