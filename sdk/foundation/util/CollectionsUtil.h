#pragma once

// Typed reads from parsed JSON dictionaries, with the invariant culture. The getters with a default
// never throw: a missing entry, an empty value or a value that does not convert gives the default.
// The ...OrThrow getters raise GeneralException for a missing entry, an empty value or a value of the
// wrong type, and pass conversion failures (FormatException, OverflowException) on.
// Conversions follow the platform's general rules: integers from integers (range-checked), from doubles
// (rounded half to even) and from texts of digits; doubles from numbers and number texts; flags from
// flags, numbers (non-zero) and "True"/"False" texts; texts from anything (numbers in the general form,
// flags as "True"/"False", lists and dictionaries as compact JSON).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/foundation/json/JsonObject.h"
#include "sdk/foundation/json/JsonValue.h"

namespace Qavix::Core::Util {

class CollectionsUtil {
 public:
  using Dictionary = Json::JsonObject;

  static int32_t GetInt(const Dictionary& dict, std::string_view key, int32_t defaultValue);
  static int64_t GetLong(const Dictionary& dict, std::string_view key, int64_t defaultValue);
  static double GetDouble(const Dictionary& dict, std::string_view key, double defaultValue);
  static float GetFloat(const Dictionary& dict, std::string_view key, float defaultValue);
  static bool GetBool(const Dictionary& dict, std::string_view key, bool defaultValue);
  static std::optional<int32_t> GetNullableInt(const Dictionary& dict, std::string_view key);
  static std::optional<int64_t> GetNullableLong(const Dictionary& dict, std::string_view key);
  static std::optional<bool> GetNullableBool(const Dictionary& dict, std::string_view key);

  static Json::JsonValue GetObject(const Dictionary& dict, std::string_view key, Json::JsonValue defaultValue);
  static std::optional<std::string> GetString(const Dictionary& dict, std::string_view key,
                                              std::optional<std::string> defaultValue);
  static std::shared_ptr<Dictionary> GetDictionary(const Dictionary& dict, std::string_view key,
                                                   std::shared_ptr<Dictionary> defaultValue);
  static std::shared_ptr<Dictionary> GetDictionaryOrDefault(const Dictionary& dict, std::string_view key);

  // The stored value, which must be present and not empty.
  static const Json::JsonValue& GetObjectOrThrow(const Dictionary& dict, std::string_view key);
  static int32_t GetIntOrThrow(const Dictionary& dict, std::string_view key);
  static int64_t GetLongOrThrow(const Dictionary& dict, std::string_view key);
  static double GetDoubleOrThrow(const Dictionary& dict, std::string_view key);
  static float GetFloatOrThrow(const Dictionary& dict, std::string_view key);
  static bool GetBoolOrThrow(const Dictionary& dict, std::string_view key);
  static std::string GetStringOrThrow(const Dictionary& dict, std::string_view key);
  static std::shared_ptr<Dictionary> GetDictionaryOrThrow(const Dictionary& dict, std::string_view key);

  static std::string GetContentsAsString(const Dictionary& dict);
  static std::string GetCollectionAsString(const Json::JsonArray& collection);

  // The platform's general conversions of an object-model value; they raise on failure.
  static int32_t ToInt32(const Json::JsonValue& value);
  static int64_t ToInt64(const Json::JsonValue& value);
  static double ToDouble(const Json::JsonValue& value);
  static bool ToBoolean(const Json::JsonValue& value);
  static std::string ToText(const Json::JsonValue& value);
  static std::string TypeName(const Json::JsonValue& value);
};

}  // namespace Qavix::Core::Util
