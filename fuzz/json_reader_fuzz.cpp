// Arbitrary bytes through every JSON entry point: each must answer with a value or one of its
// documented failures, never crash, hang or read outside the text.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/foundation/json/Json.h"
#include "sdk/foundation/json/JsonFrameRoutine.h"
#include "sdk/foundation/json/JsonReader.h"
#include "sdk/foundation/json/JsonValidator.h"
#include "sdk/foundation/json/JsonWriter.h"
#include "sdk/foundation/util/SystemExceptions.h"

using namespace Qavix::Core;
using namespace Qavix::Core::Json;

namespace {

template <typename F>
void Answer(F&& read) {
  try {
    read();
  } catch (const ParseException&) {
  } catch (const IndexOutOfRangeException&) {
  } catch (const OverflowException&) {
  } catch (const FormatException&) {
  } catch (const ArgumentException&) {}
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);

  Answer([&] {
    JsonReader reader = JsonReader::Borrow(text);
    JsonValue value = reader.ReadObject();
    // Writing what was read must work for any model the reader builds.
    (void)Serialize(value);
    (void)SerializeHumanReadable(value);
  });
  Answer([&] {
    JsonReader reader = JsonReader::Borrow(text);
    reader.IgnoreObject();
  });
  Answer([&] {
    // The typed pull path a reply parser takes: keys, then values of several kinds.
    JsonReader reader = JsonReader::Borrow(text);
    if (!reader.ReadObjectStart()) return;
    while (auto key = reader.ReadKey()) {
      (void)key->ToString();
      (void)key->GetHashCode();
      switch (reader.Peek()) {
        case JsonToken::Number:
          (void)reader.ReadLong();
          break;
        case JsonToken::String:
          (void)reader.ReadString()->Length();
          break;
        case JsonToken::True:
        case JsonToken::False:
          (void)reader.ReadBool();
          break;
        default:
          reader.IgnoreObject();
          break;
      }
    }
  });
  Answer([&] {
    // A number the streaming writer writes reads back as one that it writes the same way, the words
    // for NaN and the infinities included.
    JsonReader reader = JsonReader::Borrow(text);
    const std::optional<double> number = reader.ReadDouble();
    if (!number) return;
    std::string once, twice;
    JsonWriter(&once, false).Write(*number);
    JsonReader back = JsonReader::Borrow(once);
    JsonWriter(&twice, false).Write(*back.ReadDouble());
    if (once != twice) __builtin_trap();
  });
  Answer([&] {
    JsonValue value = Deserialize(text);
    std::string once = Serialize(value);
    (void)Deserialize(once);
  });
  Answer([&] { (void)JsonFrameRoutine::Deserialize(text); });
  Answer([&] {
    std::string out;
    JsonWriter writer(&out, (size & 1) != 0);
    writer.WriteSerialized(text);
    // Whatever bytes a text holds, the writer makes a valid JSON string of it.
    std::string quoted;
    JsonWriter::WriteStringEscaped(quoted, text);
    if (!JsonValidator::IsValid(quoted)) __builtin_trap();
  });
  (void)JsonValidator::IsValid(text);
  (void)JsonValidator::IsValidMembers(text);
  return 0;
}
