/*
 * Renders a JSON value by its kind, handing arrays and objects back to the header's templates,
 * which call here again for nested values.
 */
#include "sdk/foundation/log/PrintUtil.h"

#include "sdk/foundation/util/NumberText.h"

namespace Qavix::Core::QLogger {

std::string PrintUtil::ConvertJson(const Json::JsonValue& value) {
  switch (value.GetKind()) {
    case Json::JsonValue::Kind::Null:
      return NullResult;
    case Json::JsonValue::Kind::Bool:
      // The switch has just established the kind, so the accessor's result is dereferenced without
      // a test.
      return Util::TextOf(*value.AsBool());
    case Json::JsonValue::Kind::Long:
      return Util::TextOf(*value.AsLong());
    case Json::JsonValue::Kind::Double:
      return Util::TextOf(*value.AsDouble());
    case Json::JsonValue::Kind::String:
      return *value.AsString();
    case Json::JsonValue::Kind::Array:
      return Convert(*value.Array());
    case Json::JsonValue::Kind::Object:
      return Dictionary(*value.Object());
  }
  return NullResult;
}

}  // namespace Qavix::Core::QLogger
