#pragma once

// One operation of a JSON Patch document (RFC 6902). Operations only write themselves; applying a
// patch is not part of the SDK. Paths are JSON Pointers written as given (an absent one as null).

#include <optional>
#include <string>
#include <utility>

#include "sdk/foundation/json/JsonFragment.h"

namespace Qavix::Core::Json {

class JsonPatchOperation {
 public:
  explicit JsonPatchOperation(std::optional<std::string> path) : Path(std::move(path)) {}
  virtual ~JsonPatchOperation() = default;

  virtual void ToJson(JsonFragment& json) const = 0;
  JsonFragment ToJson() const {
    JsonFragment json(false);
    ToJson(json);
    return json;
  }

  std::optional<std::string> Path;
};

}  // namespace Qavix::Core::Json
