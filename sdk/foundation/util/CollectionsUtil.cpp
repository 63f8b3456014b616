#include "sdk/foundation/util/CollectionsUtil.h"

#include <cmath>
#include <limits>

#include "sdk/foundation/json/Json.h"
#include "sdk/foundation/util/NumberText.h"
#include "sdk/foundation/util/StringUtil.h"
#include "sdk/foundation/util/SystemExceptions.h"

namespace Qavix::Core::Util {
namespace {

using Json::JsonValue;

const JsonValue* Present(const CollectionsUtil::Dictionary& dict, std::string_view key) {
  const JsonValue* value = dict.Find(key);
  if (value == nullptr || value->IsNull()) return nullptr;
  return value;
}

template <typename T, typename F>
T OrDefault(const CollectionsUtil::Dictionary& dict, std::string_view key, T defaultValue, F convert) {
  const JsonValue* value = Present(dict, key);
  if (value == nullptr) return defaultValue;
  try {
    return convert(*value);
  } catch (const std::exception&) { return defaultValue; }
}

int64_t DoubleToInt64(double value) {
  if (std::isnan(value) || value >= 9223372036854775807.5 || value < -9223372036854775808.5) throw OverflowException();
  return NumberText::RoundToInt64(value);
}

}  // namespace

int64_t CollectionsUtil::ToInt64(const JsonValue& value) {
  switch (value.GetKind()) {
    case JsonValue::Kind::Long:
      return *value.AsLong();
    case JsonValue::Kind::Double:
      return DoubleToInt64(*value.AsDouble());
    case JsonValue::Kind::Bool:
      return *value.AsBool() ? 1 : 0;
    case JsonValue::Kind::Null:
      return 0;
    case JsonValue::Kind::String: {
      auto parsed = NumberText::ParseInt64(*value.AsString());
      if (!parsed) throw FormatException();
      return *parsed;
    }
    default:
      throw InvalidOperationException("Invalid cast from '" + TypeName(value) + "' to 'Int64'.");
  }
}

int32_t CollectionsUtil::ToInt32(const JsonValue& value) {
  if (value.IsString()) {
    auto parsed = NumberText::ParseInt32(*value.AsString());
    if (!parsed) throw FormatException();
    return *parsed;
  }
  int64_t wide = ToInt64(value);
  if (wide > std::numeric_limits<int32_t>::max() || wide < std::numeric_limits<int32_t>::min()) {
    throw OverflowException("Value was either too large or too small for an Int32.");
  }
  return static_cast<int32_t>(wide);
}

double CollectionsUtil::ToDouble(const JsonValue& value) {
  switch (value.GetKind()) {
    case JsonValue::Kind::Long:
      return static_cast<double>(*value.AsLong());
    case JsonValue::Kind::Double:
      return *value.AsDouble();
    case JsonValue::Kind::Bool:
      return *value.AsBool() ? 1.0 : 0.0;
    case JsonValue::Kind::Null:
      return 0.0;
    case JsonValue::Kind::String: {
      auto parsed = NumberText::ParseDouble(*value.AsString());
      if (!parsed) throw FormatException();
      return *parsed;
    }
    default:
      throw InvalidOperationException("Invalid cast from '" + TypeName(value) + "' to 'Double'.");
  }
}

bool CollectionsUtil::ToBoolean(const JsonValue& value) {
  switch (value.GetKind()) {
    case JsonValue::Kind::Bool:
      return *value.AsBool();
    case JsonValue::Kind::Long:
      return *value.AsLong() != 0;
    case JsonValue::Kind::Double:
      return *value.AsDouble() != 0.0;
    case JsonValue::Kind::Null:
      return false;
    case JsonValue::Kind::String: {
      auto parsed = StringUtil::TryParseBool(*value.AsString());
      if (!parsed) throw FormatException("String '" + *value.AsString() + "' was not recognized as a valid Boolean.");
      return *parsed;
    }
    default:
      throw InvalidOperationException("Invalid cast from '" + TypeName(value) + "' to 'Boolean'.");
  }
}

std::string CollectionsUtil::ToText(const JsonValue& value) {
  switch (value.GetKind()) {
    case JsonValue::Kind::Null:
      return std::string();
    case JsonValue::Kind::Bool:
      return *value.AsBool() ? "True" : "False";
    case JsonValue::Kind::Long:
      return std::to_string(*value.AsLong());
    case JsonValue::Kind::Double:
      return value.IsSingle() ? NumberText::FormatFloat(static_cast<float>(*value.AsDouble()))
                              : NumberText::FormatDouble(*value.AsDouble());
    case JsonValue::Kind::String:
      return *value.AsString();
    default:
      return Json::Serialize(value);
  }
}

std::string CollectionsUtil::TypeName(const JsonValue& value) {
  switch (value.GetKind()) {
    case JsonValue::Kind::Null:
      return "null";
    case JsonValue::Kind::Bool:
      return "System.Boolean";
    case JsonValue::Kind::Long:
      return "System.Int64";
    case JsonValue::Kind::Double:
      return "System.Double";
    case JsonValue::Kind::String:
      return "System.String";
    case JsonValue::Kind::Array:
      return "System.Collections.Generic.List`1[System.Object]";
    case JsonValue::Kind::Object:
      return "System.Collections.Generic.Dictionary`2[System.String,System.Object]";
  }
  return "null";
}

int32_t CollectionsUtil::GetInt(const Dictionary& dict, std::string_view key, int32_t defaultValue) {
  return OrDefault(dict, key, defaultValue, ToInt32);
}

int64_t CollectionsUtil::GetLong(const Dictionary& dict, std::string_view key, int64_t defaultValue) {
  return OrDefault(dict, key, defaultValue, ToInt64);
}

double CollectionsUtil::GetDouble(const Dictionary& dict, std::string_view key, double defaultValue) {
  return OrDefault(dict, key, defaultValue, ToDouble);
}

float CollectionsUtil::GetFloat(const Dictionary& dict, std::string_view key, float defaultValue) {
  return static_cast<float>(GetDouble(dict, key, defaultValue));
}

bool CollectionsUtil::GetBool(const Dictionary& dict, std::string_view key, bool defaultValue) {
  return OrDefault(dict, key, defaultValue, ToBoolean);
}

std::optional<int32_t> CollectionsUtil::GetNullableInt(const Dictionary& dict, std::string_view key) {
  return OrDefault<std::optional<int32_t>>(dict, key, std::nullopt, ToInt32);
}

std::optional<int64_t> CollectionsUtil::GetNullableLong(const Dictionary& dict, std::string_view key) {
  return OrDefault<std::optional<int64_t>>(dict, key, std::nullopt, ToInt64);
}

std::optional<bool> CollectionsUtil::GetNullableBool(const Dictionary& dict, std::string_view key) {
  return OrDefault<std::optional<bool>>(dict, key, std::nullopt, ToBoolean);
}

JsonValue CollectionsUtil::GetObject(const Dictionary& dict, std::string_view key, JsonValue defaultValue) {
  const JsonValue* value = dict.Find(key);
  return value == nullptr ? defaultValue : *value;
}

std::optional<std::string> CollectionsUtil::GetString(const Dictionary& dict, std::string_view key,
                                                      std::optional<std::string> defaultValue) {
  const JsonValue* value = Present(dict, key);
  return value == nullptr ? defaultValue : std::optional<std::string>(ToText(*value));
}

std::shared_ptr<CollectionsUtil::Dictionary> CollectionsUtil::GetDictionary(const Dictionary& dict,
                                                                            std::string_view key,
                                                                            std::shared_ptr<Dictionary> defaultValue) {
  const JsonValue* value = dict.Find(key);
  if (value == nullptr || !value->IsObject()) return defaultValue;
  return *value->AsObject();
}

std::shared_ptr<CollectionsUtil::Dictionary> CollectionsUtil::GetDictionaryOrDefault(const Dictionary& dict,
                                                                                     std::string_view key) {
  auto found = GetDictionary(dict, key, nullptr);
  return found ? found : std::make_shared<Dictionary>();
}

const JsonValue& CollectionsUtil::GetObjectOrThrow(const Dictionary& dict, std::string_view key) {
  const JsonValue* value = dict.Find(key);
  if (value == nullptr) throw GeneralException("The given dictionary does not have an entry for " + std::string(key));
  if (value->IsNull()) throw GeneralException("The value for " + std::string(key) + " in the dictionary was null.");
  return *value;
}

int32_t CollectionsUtil::GetIntOrThrow(const Dictionary& dict, std::string_view key) {
  return ToInt32(GetObjectOrThrow(dict, key));
}

int64_t CollectionsUtil::GetLongOrThrow(const Dictionary& dict, std::string_view key) {
  return ToInt64(GetObjectOrThrow(dict, key));
}

double CollectionsUtil::GetDoubleOrThrow(const Dictionary& dict, std::string_view key) {
  return ToDouble(GetObjectOrThrow(dict, key));
}

float CollectionsUtil::GetFloatOrThrow(const Dictionary& dict, std::string_view key) {
  return static_cast<float>(GetDoubleOrThrow(dict, key));
}

bool CollectionsUtil::GetBoolOrThrow(const Dictionary& dict, std::string_view key) {
  return ToBoolean(GetObjectOrThrow(dict, key));
}

std::string CollectionsUtil::GetStringOrThrow(const Dictionary& dict, std::string_view key) {
  return ToText(GetObjectOrThrow(dict, key));
}

std::shared_ptr<CollectionsUtil::Dictionary> CollectionsUtil::GetDictionaryOrThrow(const Dictionary& dict,
                                                                                   std::string_view key) {
  const JsonValue& value = GetObjectOrThrow(dict, key);
  if (!value.IsObject()) {
    throw GeneralException("The value for " + std::string(key) + " is not of type " +
                           "System.Collections.Generic.Dictionary`2[System.String,System.Object]: " + ToText(value) +
                           ", actual type: " + TypeName(value));
  }
  return *value.AsObject();
}

namespace {

std::string ContentText(const JsonValue& value) {
  switch (value.GetKind()) {
    case JsonValue::Kind::Null:
      return "null";
    case JsonValue::Kind::Object:
      return CollectionsUtil::GetContentsAsString(*value.Object());
    case JsonValue::Kind::Array:
      return CollectionsUtil::GetCollectionAsString(*value.Array());
    default:
      return CollectionsUtil::ToText(value);
  }
}

}  // namespace

std::string CollectionsUtil::GetContentsAsString(const Dictionary& dict) {
  std::string out = "{ ";
  bool first = true;
  for (const auto& [key, value] : dict) {
    if (!first) out += ", ";
    out += key + " = " + ContentText(value);
    first = false;
  }
  return out + " }";
}

std::string CollectionsUtil::GetCollectionAsString(const Json::JsonArray& collection) {
  std::string out = "[ ";
  bool first = true;
  for (const auto& value : collection) {
    if (!first) out += ", ";
    out += ContentText(value);
    first = false;
  }
  return out + " ]";
}

}  // namespace Qavix::Core::Util
