/*
 * Declares the abstract contract for typed key-value preferences, with changes made by the setters
 * and deletes and then committed by Save.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Qavix::Core::Util {

// Typed persistence of small values by text key.
class IPreferences {
 public:
  // Lets an implementation be destroyed through a pointer to this interface.
  virtual ~IPreferences() = default;
  virtual int32_t GetInt(std::string_view key) = 0;
  // Overriding one overload in a derived class hides the other of the same name, so
  // implementations need using declarations to keep both callable.
  virtual int32_t GetInt(std::string_view key, int32_t defaultVal) = 0;
  virtual int64_t GetLong(std::string_view key) = 0;
  virtual int64_t GetLong(std::string_view key, int64_t defaultVal) = 0;
  virtual float GetFloat(std::string_view key) = 0;
  virtual float GetFloat(std::string_view key, float defaultVal) = 0;
  virtual std::string GetString(std::string_view key) = 0;
  virtual std::string GetString(std::string_view key, std::string_view defaultVal) = 0;
  virtual void SetInt(std::string_view key, int32_t val) = 0;
  virtual void SetLong(std::string_view key, int64_t val) = 0;
  virtual void SetFloat(std::string_view key, float val) = 0;
  virtual void SetString(std::string_view key, std::string_view val) = 0;
  virtual bool HasKey(std::string_view key) = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;
  virtual void Save() = 0;
};

}  // namespace Qavix::Core::Util
