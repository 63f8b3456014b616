#include "sdk/services/common/ServiceJson.h"

#include "sdk/foundation/json/Json.h"

namespace Qavix::Qdk::Services::Common {

std::optional<std::string> SerializeDictionary(const JsonDictionaryPtr& dictionary) {
  if (!dictionary) return std::nullopt;
  std::string text = Qavix::Core::Json::Serialize(Qavix::Core::Json::JsonValue(dictionary));
  if (text.empty()) return std::nullopt;
  return text;
}

JsonDictionaryPtr DeserializeDictionary(const std::string& text) {
  Qavix::Core::Json::JsonValue value = Qavix::Core::Json::Deserialize(text);
  if (auto object = value.AsObject()) return *object;
  return nullptr;
}

}  // namespace Qavix::Qdk::Services::Common
