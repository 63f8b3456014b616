#pragma once

// The object model of parsed JSON: an empty value, a flag, a 64-bit integer, a double, a text, a list
// or a dictionary. Lists and dictionaries are shared by reference, as the readers and the services hand
// the same dictionary around; copying a JsonValue copies the reference, not the contents.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Qavix::Core::Json {

class JsonValue;
class JsonObject;
using JsonArray = std::vector<JsonValue>;

class JsonValue {
 public:
  enum class Kind { Null, Bool, Long, Double, String, Array, Object };

  JsonValue() = default;
  JsonValue(std::nullptr_t) {}                                             // NOLINT
  JsonValue(bool value) : _value(value) {}                                 // NOLINT
  JsonValue(int value) : _value(static_cast<int64_t>(value)) {}            // NOLINT
  JsonValue(long value) : _value(static_cast<int64_t>(value)) {}           // NOLINT
  JsonValue(long long value) : _value(static_cast<int64_t>(value)) {}      // NOLINT
  JsonValue(unsigned value) : _value(static_cast<int64_t>(value)) {}       // NOLINT
  JsonValue(unsigned long value) : _value(static_cast<int64_t>(value)) {}  // NOLINT
  JsonValue(double value) : _value(value) {}                               // NOLINT
  // Single precision keeps its shorter text (7 significant digits) when written.
  JsonValue(float value) : _value(static_cast<double>(value)), _single(true) {}  // NOLINT
  JsonValue(std::string value) : _value(std::move(value)) {}                     // NOLINT
  JsonValue(std::string_view value) : _value(std::string(value)) {}              // NOLINT
  JsonValue(const char* value) {                                                 // NOLINT
    if (value != nullptr) _value = std::string(value);
  }
  JsonValue(std::shared_ptr<JsonArray> value) {  // NOLINT
    if (value) _value = std::move(value);
  }
  JsonValue(std::shared_ptr<JsonObject> value) {  // NOLINT
    if (value) _value = std::move(value);
  }
  JsonValue(JsonArray value);   // NOLINT
  JsonValue(JsonObject value);  // NOLINT
  // Out of line: inlined copies of the variant make GCC 12 warn about uninitialised members in callers.
  JsonValue(const JsonValue& other);
  JsonValue(JsonValue&& other) noexcept;
  JsonValue& operator=(const JsonValue& other);
  JsonValue& operator=(JsonValue&& other) noexcept;
  ~JsonValue();

  Kind GetKind() const { return static_cast<Kind>(_value.index()); }
  bool IsNull() const { return GetKind() == Kind::Null; }
  bool IsBool() const { return GetKind() == Kind::Bool; }
  bool IsLong() const { return GetKind() == Kind::Long; }
  bool IsDouble() const { return GetKind() == Kind::Double; }
  bool IsNumber() const { return IsLong() || IsDouble(); }
  bool IsString() const { return GetKind() == Kind::String; }
  bool IsArray() const { return GetKind() == Kind::Array; }
  bool IsObject() const { return GetKind() == Kind::Object; }
  bool IsSingle() const { return _single; }

  // Typed access; each gives nullptr when the value is of another kind.
  const bool* AsBool() const { return std::get_if<bool>(&_value); }
  const int64_t* AsLong() const { return std::get_if<int64_t>(&_value); }
  const double* AsDouble() const { return std::get_if<double>(&_value); }
  const std::string* AsString() const { return std::get_if<std::string>(&_value); }
  const std::shared_ptr<JsonArray>* AsArray() const { return std::get_if<std::shared_ptr<JsonArray>>(&_value); }
  const std::shared_ptr<JsonObject>* AsObject() const { return std::get_if<std::shared_ptr<JsonObject>>(&_value); }

  // The list or dictionary itself, or nullptr.
  JsonArray* Array() const;
  JsonObject* Object() const;

  // Structural equality: numbers compare by value across the two number kinds.
  bool Equals(const JsonValue& other) const;
  friend bool operator==(const JsonValue& a, const JsonValue& b) { return a.Equals(b); }

 private:
  std::variant<std::monostate, bool, int64_t, double, std::string, std::shared_ptr<JsonArray>,
               std::shared_ptr<JsonObject>>
      _value;
  bool _single = false;
};

}  // namespace Qavix::Core::Json
