#pragma once

// The streaming JSON writer of request bodies and stored records. It checks the nesting as it goes:
// a value inside an object needs a key first, and every close must match its open (both raise
// InvalidOperationException and leave the text as far as written). Numbers use the invariant general
// form (G7 for floats, G15 for doubles; NaN and the infinities as bare words). Strings escape the quote,
// the backslash and control characters (\b \t \n \f \r, others as \u00XX) and keep every other
// character, non-ASCII UTF-8 included, as it is; bytes that are not well-formed UTF-8 become U+FFFD,
// so the output is valid UTF-8 whatever the input held. With PrettyPrint each element goes on its own
// line, indented by one tab per level.
//
// WriteSerialized with validation copies one complete piece of JSON: it refuses (ArgumentException)
// a text that leaves an array or object open or nests deeper than the reader's 512 levels.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/foundation/json/IJsonWriter.h"

namespace Qavix::Core::Json {

class JsonWriter final : public IJsonWriter {
 public:
  enum class GroupType { Array = 0, Object = 1 };

  // A missing sink is a precondition failure; such a writer writes nothing.
  JsonWriter(std::string* writer, bool prettyPrint);

  bool PrettyPrint() const { return _prettyPrint; }
  void SetPrettyPrint(bool value) { _prettyPrint = value; }
  const std::string& TabString() const { return _tabString; }
  void SetTabString(std::string value) { _tabString = std::move(value); }
  int Depth() const { return static_cast<int>(_groups.size()); }
  // Points the writer at another sink (used when the owning fragment moves).
  void Rebind(std::string* writer) { _writer = writer; }

  using IJsonWriter::Write;
  void WriteNull() override;
  void WriteBool(bool value) override;
  void WriteInt(int32_t value) override;
  void WriteLong(int64_t value) override;
  void WriteFloat(float value) override;
  void WriteDouble(double value) override;
  void WriteText(std::optional<std::string_view> value) override;
  void WriteSerialized(std::string_view json, bool validate = true) override;
  void ArrayBegin(int capacity = 0) override;
  void ArrayEnd() override;
  void ObjectBegin(int capacity = 0) override;
  void ObjectEnd() override;
  void ObjectKey(std::optional<std::string_view> key) override;

  static void WriteStringEscaped(std::string& out, std::string_view text);

 private:
  void BeforeValue();
  void AfterValue();
  void EmitNewline(int indent);
  void Raw(std::string_view text);
  void Raw(char c);
  void ValidateAndWriteString(std::string_view json);

  std::string* _writer;
  bool _prettyPrint;
  std::string _tabString = "\t";
  bool _comma = false;
  bool _objectKeyWritten = false;
  std::vector<GroupType> _groups;
};

}  // namespace Qavix::Core::Json
