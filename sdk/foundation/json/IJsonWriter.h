#pragma once

// The writing operations shared by JsonWriter and JsonFragment. The virtual operations are the core;
// the overloads below them only pick the core operation for a C++ type (a null C string or an empty
// optional text writes null).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Qavix::Core::Json {

class IJsonWriter {
 public:
  virtual ~IJsonWriter() = default;

  virtual void WriteNull() = 0;
  virtual void WriteBool(bool value) = 0;
  virtual void WriteInt(int32_t value) = 0;
  virtual void WriteLong(int64_t value) = 0;
  virtual void WriteFloat(float value) = 0;
  virtual void WriteDouble(double value) = 0;
  virtual void WriteText(std::optional<std::string_view> value) = 0;
  // Ready-made JSON counted as one value; validated (and white space dropped) unless `validate` is false.
  virtual void WriteSerialized(std::string_view json, bool validate = true) = 0;
  virtual void ArrayBegin(int capacity = 0) = 0;
  virtual void ArrayEnd() = 0;
  virtual void ObjectBegin(int capacity = 0) = 0;
  virtual void ObjectEnd() = 0;
  virtual void ObjectKey(std::optional<std::string_view> key) = 0;

  void Write(bool value) { WriteBool(value); }
  void Write(int32_t value) { WriteInt(value); }
  void Write(int64_t value) { WriteLong(value); }
  void Write(float value) { WriteFloat(value); }
  void Write(double value) { WriteDouble(value); }
  void Write(const char* value) { WriteText(value == nullptr ? std::nullopt : std::optional<std::string_view>(value)); }
  void Write(std::string_view value) { WriteText(value); }
  void Write(const std::string& value) { WriteText(std::string_view(value)); }
  void Write(const std::optional<std::string>& value) {
    WriteText(value ? std::optional<std::string_view>(*value) : std::nullopt);
  }
  void Write(std::nullptr_t) { WriteNull(); }

  void PutNull(std::string_view key) {
    ObjectKey(key);
    WriteNull();
  }
  template <typename T>
  void Put(std::string_view key, const T& value) {
    ObjectKey(key);
    Write(value);
  }
  void Put(std::string_view key, const char* value) {
    ObjectKey(key);
    Write(value);
  }
  void PutSerialized(std::string_view key, std::string_view json) {
    ObjectKey(key);
    WriteSerialized(json);
  }
};

}  // namespace Qavix::Core::Json
