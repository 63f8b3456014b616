/*
 * Writes the "copy" operation through the shared from/path layout. The constructor takes the
 * source first and the target second; the target is what the base keeps as Path.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "sdk/foundation/json/JsonPatchOperation.h"

namespace Qavix::Core::Json {

class JsonPatchOperationCopy : public JsonPatchOperation {
 public:
  JsonPatchOperationCopy(std::optional<std::string> from, std::optional<std::string> path)
      : JsonPatchOperation(std::move(path)), From(std::move(from)) {}

  void ToJson(JsonFragment& json) const override { _detail::WriteFromOperation(json, "copy", From, Path); }
  using JsonPatchOperation::ToJson;

  std::optional<std::string> From;
};

}  // namespace Qavix::Core::Json
