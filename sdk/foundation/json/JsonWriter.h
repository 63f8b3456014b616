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
//
// The text goes to the sink through a block of the writer's own, so a member costs a few stores and
// not a call into the string. The sink holds everything written whenever no array or object is open,
// after a failure (the text as far as written), after Flush, and once the writer is gone; while a
// group is open it may hold only the start of it. A copy of a writer starts with an empty block: the
// text the original holds back stays the original's to deliver.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "sdk/foundation/json/IJsonWriter.h"

namespace Qavix::Core::Json {

class JsonWriter final : public IJsonWriter {
 public:
  enum class GroupType { Array = 0, Object = 1 };

  // A missing sink is a precondition failure; such a writer writes nothing.
  JsonWriter(std::string* writer, bool prettyPrint);
  JsonWriter(const JsonWriter& other);
  JsonWriter& operator=(const JsonWriter& other);
  ~JsonWriter() override { Flush(); }

  // Hands what the block holds to the sink.
  void Flush() {
    if (_used != 0) Drain();
  }

  bool PrettyPrint() const { return _prettyPrint; }
  void SetPrettyPrint(bool value) { _prettyPrint = value; }
  const std::string& TabString() const { return _tabString; }
  void SetTabString(std::string value) { _tabString = std::move(value); }
  int Depth() const { return static_cast<int>(_groups.size()); }
  // Points the writer at another sink (used when the owning fragment moves); what the block holds goes
  // to the new one.
  void Rebind(std::string* writer) { _writer = writer; }

  using IJsonWriter::Put;
  using IJsonWriter::Write;
  // The same as the interface's, without making an optional text of each key and text on the way.
  void Write(std::string_view value) { Text(value); }
  void Write(const std::string& value) { Text(value); }
  void Write(const char* value) {
    if (value == nullptr) {
      WriteNull();
    } else {
      Text(value);
    }
  }
  // A member of a text or an integer goes down in one piece, key and value together.
  template <typename T>
  void Put(std::string_view key, const T& value) {
    if constexpr (std::is_convertible_v<const T&, std::string_view> && !std::is_pointer_v<T>) {
      PutText(key, value);
    } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
      PutLong(key, static_cast<int64_t>(value));
    } else {
      Key(key);
      Write(value);
    }
  }
  void Put(std::string_view key, const char* value) {
    if (value == nullptr) {
      PutNull(key);
    } else {
      PutText(key, value);
    }
  }
  void PutNull(std::string_view key) {
    Key(key);
    WriteNull();
  }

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
  // Room for the longest text a short piece takes: a key and a text of kShortText bytes each, every
  // byte escaped, with the comma, quotes and colon.
  static constexpr size_t kShortText = 40;
  static constexpr size_t kBlockSize = 512;

  void CheckValueAllowed();
  void BeforeValue();
  void AfterValue() {
    _objectKeyWritten = false;
    _comma = true;
    if (_groups.empty()) Flush();
  }
  // A piece written straight into the block: Begin does what comes before a value (the check, the
  // pending comma and, pretty, its line break) and returns room for `size` characters; Done takes the
  // piece's end.
  char* Begin(size_t size);
  char* Room(size_t size) {
    if (kBlockSize - _used < size) Drain();
    return _block + _used;
  }
  void Done(const char* end) { _used = static_cast<size_t>(end - _block); }
  void Drain();
  // Escapes text[i, end) at `at`, which has room for six characters a byte, and moves `i` to where it
  // stopped (past `end` when a UTF-8 sequence crosses it).
  static char* EscapeSome(char* at, std::string_view text, size_t& i, size_t end);
  // The whole of `text` escaped at `at` (room as above).
  static char* Escape(char* at, std::string_view text);
  void Escaped(std::string_view text);
  [[noreturn]] void Refuse(const char* message);
  void Key(std::string_view key);
  void Text(std::string_view value);
  void PutText(std::string_view key, std::string_view value);
  void Open(char bracket);
  void PutLong(std::string_view key, int64_t value);
  void EmitNewline(int indent);
  void Raw(std::string_view text);
  void Raw(char c) {
    char* t = Room(1);
    *t = c;
    Done(t + 1);
  }
  void ValidateAndWriteString(std::string_view json);

  // The open groups, innermost last: one bit each for the first 64 (a record or a request body is
  // written without an allocation for its nesting), a list beyond them.
  class GroupStack {
   public:
    bool empty() const { return _size == 0; }
    size_t size() const { return _size; }
    GroupType back() const {
      return _size <= kInline ? static_cast<GroupType>((_bits >> (_size - 1)) & 1u) : _deeper.back();
    }
    void push_back(GroupType type) {
      if (_size < kInline) {
        const uint64_t bit = uint64_t{1} << _size;
        _bits = type == GroupType::Object ? _bits | bit : _bits & ~bit;
      } else {
        _deeper.push_back(type);
      }
      ++_size;
    }
    void pop_back() {
      if (_size > kInline) _deeper.pop_back();
      --_size;
    }
    void resize(size_t size) {
      while (_size > size) pop_back();
    }

   private:
    static constexpr size_t kInline = 64;
    uint64_t _bits = 0;
    size_t _size = 0;
    std::vector<GroupType> _deeper;
  };

  std::string* _writer;
  bool _prettyPrint;
  std::string _tabString = "\t";
  bool _comma = false;
  bool _objectKeyWritten = false;
  GroupStack _groups;
  size_t _used = 0;
  char _block[kBlockSize];
};

}  // namespace Qavix::Core::Json
