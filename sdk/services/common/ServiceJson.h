#pragma once

// The JSON object model as the service client takes and gives it: request bodies are dictionaries
// written with the SDK's JSON writer; JSON replies are read into dictionaries.

#include <memory>
#include <optional>
#include <string>

#include "sdk/foundation/json/JsonObject.h"
#include "sdk/foundation/json/JsonValue.h"

namespace Qavix::Qdk::Services::Common {

using JsonDictionary = Qavix::Core::Json::JsonObject;
using JsonDictionaryPtr = std::shared_ptr<Qavix::Core::Json::JsonObject>;

// The dictionary as compact JSON text; nullopt when the writer gives no text.
std::optional<std::string> SerializeDictionary(const JsonDictionaryPtr& dictionary);
// The reply read with the tolerant object-model reader: the dictionary when the text is a JSON
// object, else nullptr. A malformed number raises the reader's error.
JsonDictionaryPtr DeserializeDictionary(const std::string& text);

}  // namespace Qavix::Qdk::Services::Common
