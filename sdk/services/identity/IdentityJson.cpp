#include "sdk/services/identity/IdentityJson.h"

#include "sdk/foundation/json/Json.h"
#include "sdk/services/common/Qid.h"

namespace Qavix::Qdk::Services::Identity::Detail {

using Qavix::Core::Json::JsonToken;

bool BeginObject(JsonReader& reader) {
  if (reader.Peek() != JsonToken::ObjectBegin) return false;
  return reader.ReadObjectStart();
}

std::optional<std::string> NextKey(JsonReader& reader) {
  auto key = reader.ReadKey();
  if (!key) return std::nullopt;
  return key->ToString();
}

bool NextIsNull(JsonReader& reader) {
  return reader.Peek() == JsonToken::Null;
}

std::optional<std::string> ReadText(JsonReader& reader) {
  auto text = reader.ReadString();
  if (!text) return std::nullopt;
  return text->ToString();
}

std::optional<std::int32_t> ReadInt32(JsonReader& reader) {
  return reader.ReadInt();
}

std::optional<bool> ReadFlag(JsonReader& reader) {
  return reader.ReadBool();
}

void Skip(JsonReader& reader) {
  reader.IgnoreObject();
}

std::optional<std::string> ReadAsText(JsonReader& reader) {
  if (reader.Peek() == JsonToken::String) return ReadText(reader);
  if (NextIsNull(reader)) {
    reader.ReadNull();
    return std::nullopt;
  }
  return Qavix::Core::Json::Serialize(reader.ReadObject());
}

void Fail(JsonReader& reader, const std::string& message) {
  // The reader's own ParseException, with where in the reply it happened.
  reader.JsonReader::ThrowError(message);
}

std::int64_t ParseDecimalOrZero(const std::optional<std::string>& text) {
  return Qavix::Qdk::Services::Common::ParseInt64(text).value_or(0);
}

DateTime FromUnixSeconds(std::int64_t seconds) {
  // A second outside the years a date-time holds (0001 to 9999) is no time: it reads as the zero date-time, as text
  // that does not parse does.
  constexpr std::int64_t earliest = -DateTime::UnixEpochTicks / DateTime::TicksPerSecond;
  constexpr std::int64_t latest = (DateTime::MaxTicks - DateTime::UnixEpochTicks) / DateTime::TicksPerSecond;
  if (seconds < earliest || seconds > latest) return DateTime{};
  return DateTime(DateTime::UnixEpochTicks + seconds * DateTime::TicksPerSecond, DateTime::Kind::Utc);
}

std::int64_t ToUnixSeconds(DateTime time) {
  const std::int64_t ticks = time.Ticks() - DateTime::UnixEpochTicks;
  std::int64_t seconds = ticks / DateTime::TicksPerSecond;
  if (ticks % DateTime::TicksPerSecond < 0) --seconds;
  return seconds;
}

DateTime FromUnixSecondsText(const std::optional<std::string>& text) {
  auto seconds = Qavix::Qdk::Services::Common::ParseInt64(text);
  if (!seconds) return DateTime{};
  return FromUnixSeconds(*seconds);
}

std::string ToUnixSecondsText(DateTime time) {
  return std::to_string(ToUnixSeconds(time));
}

void PutText(JsonFragment& fragment, const std::string& key, const std::optional<std::string>& text) {
  if (text) {
    fragment.Writer().Put(key, *text);
  } else {
    fragment.PutNull(key);
  }
}

}  // namespace Qavix::Qdk::Services::Identity::Detail
