#pragma once

#include <memory>
#include <string>
#include <utility>

#include "sdk/foundation/json/Json.h"

namespace Qavix::Core::Json {

// Gives a dictionary a readable textual form (its human-readable JSON), for log lines.
class JsonToStringWrapper {
 public:
  explicit JsonToStringWrapper(std::shared_ptr<JsonObject> dictionary) : _dictionary(std::move(dictionary)) {}
  std::string ToString() const { return SerializeHumanReadable(JsonValue(_dictionary)); }

 private:
  std::shared_ptr<JsonObject> _dictionary;
};

}  // namespace Qavix::Core::Json
