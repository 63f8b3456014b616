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

namespace _detail {

// The two member layouts the concrete operations share, in the order they are written.
// "add", "replace", "test": the operation, its path and the value it carries.
inline void WriteValueOperation(JsonFragment& json, const char* op, const std::optional<std::string>& path,
                                const JsonFragment& value) {
  json.ObjectBegin(3);
  json.Put("op", op);
  json.Put("path", path);
  json.Put("value", value);
  json.ObjectEnd();
}

// "copy", "move": the operation, the source path and the target path.
inline void WriteFromOperation(JsonFragment& json, const char* op, const std::optional<std::string>& from,
                               const std::optional<std::string>& path) {
  json.ObjectBegin(3);
  json.Put("op", op);
  json.Put("from", from);
  json.Put("path", path);
  json.ObjectEnd();
}

}  // namespace _detail

}  // namespace Qavix::Core::Json
