#pragma once

// A piece of JSON built in memory: the unit request bodies and stored records are made of. It owns its
// text and a JsonWriter over it; other fragments are embedded as they are (they were checked when they
// were written).

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/foundation/json/IJsonWriter.h"
#include "sdk/foundation/json/JsonWriter.h"

namespace Qavix::Core::Json {

class JsonFragment final : public IJsonWriter {
 public:
  explicit JsonFragment(bool prettyPrint = false);
  // Starts with ready-made JSON, validated (an absent text starts empty).
  JsonFragment(std::optional<std::string_view> json, bool prettyPrint);
  JsonFragment(const JsonFragment& other);
  JsonFragment& operator=(const JsonFragment& other);

  using IJsonWriter::Put;
  using IJsonWriter::Write;
  void WriteNull() override { _writer.WriteNull(); }
  void WriteBool(bool value) override { _writer.WriteBool(value); }
  void WriteInt(int32_t value) override { _writer.WriteInt(value); }
  void WriteLong(int64_t value) override { _writer.WriteLong(value); }
  void WriteFloat(float value) override { _writer.WriteFloat(value); }
  void WriteDouble(double value) override { _writer.WriteDouble(value); }
  void WriteText(std::optional<std::string_view> value) override { _writer.WriteText(value); }
  void WriteSerialized(std::string_view json, bool validate = true) override {
    _writer.WriteSerialized(json, validate);
  }
  void ArrayBegin(int capacity = 0) override { _writer.ArrayBegin(capacity); }
  void ArrayEnd() override { _writer.ArrayEnd(); }
  void ObjectBegin(int capacity = 0) override { _writer.ObjectBegin(capacity); }
  void ObjectEnd() override { _writer.ObjectEnd(); }
  void ObjectKey(std::optional<std::string_view> key) override { _writer.ObjectKey(key); }

  // Embeds another fragment's text as one value, without validating it again.
  void Write(const JsonFragment& fragment) { _writer.WriteSerialized(fragment.ToString(), false); }
  void Put(std::string_view key, const JsonFragment& fragment) {
    ObjectKey(key);
    Write(fragment);
  }

  // Appends the text to a builder; a missing builder is a precondition failure.
  void WriteTo(std::string* sb) const;
  // The text as far as written; the writer's block is handed over first.
  const std::string& ToString() const {
    _writer.Flush();
    return _text;
  }

  bool Equals(const JsonFragment& other) const { return ToString() == other.ToString(); }
  friend bool operator==(const JsonFragment& a, const JsonFragment& b) { return a.Equals(b); }
  size_t GetHashCode() const { return std::hash<std::string>{}(ToString()); }

  JsonWriter& Writer() { return _writer; }

 private:
  std::string _text;
  // Reading the text hands over what the writer holds back, which changes nothing a reader sees.
  mutable JsonWriter _writer;
};

}  // namespace Qavix::Core::Json
