/*
 * Reading hands the text to a JsonDeserializer in its point-only number mode, writing to the
 * shared SerializeTo; no state is kept between calls.
 */
#include "sdk/foundation/json/JsonFrameRoutine.h"

#include "sdk/foundation/json/Json.h"
#include "sdk/foundation/json/JsonDeserializer.h"

namespace Qavix::Core::Json {

JsonValue JsonFrameRoutine::Deserialize(std::string_view text) {
  if (text.empty()) return JsonValue();
  return JsonDeserializer(text, JsonDeserializer::Numbers::PointOnly).Parse();
}

void JsonFrameRoutine::Serialize(const JsonValue& obj, std::string& sbuilder) {
  SerializeTo(obj, sbuilder, false);
}

}  // namespace Qavix::Core::Json
