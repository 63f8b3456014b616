#pragma once

#include <memory>
#include <vector>

#include "sdk/foundation/json/JsonPatchOperation.h"

namespace Qavix::Core::Json {

// Writes a list of operations as the patch array (an absent list as null).
struct JsonPatchOperationUtil {
  using OperationList = std::vector<std::shared_ptr<const JsonPatchOperation>>;

  static JsonFragment ToJson(const OperationList* operations) {
    JsonFragment json(false);
    ToJson(operations, json);
    return json;
  }
  static JsonFragment ToJson(const OperationList& operations) { return ToJson(&operations); }

  static void ToJson(const OperationList* operations, JsonFragment& json) {
    if (operations == nullptr) {
      json.WriteNull();
      return;
    }
    json.ArrayBegin(static_cast<int>(operations->size()));
    for (const auto& operation : *operations) operation->ToJson(json);
    json.ArrayEnd();
  }
};

}  // namespace Qavix::Core::Json
