#pragma once

// Reading and writing helpers shared by the identity records. Readers follow one shape: a value
// that is not an object gives no record and is left to the caller; unknown members are skipped; a
// JSON null leaves a field unset; a value of another JSON type is an error that aborts the reply. The
// one way a reply aborts is the reader's ParseException (Fail, or the reader's own failures), which the
// service turns into the failed result Unknown "Failed to parse result.".

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "sdk/foundation/json/JsonFragment.h"
#include "sdk/foundation/json/JsonReader.h"
#include "sdk/foundation/util/DateTime.h"

namespace Qavix::Qdk::Services::Identity::Detail {

using Qavix::Core::Json::JsonFragment;
using Qavix::Core::Json::JsonReader;
using DateTime = Qavix::Core::Util::DateTime;

// Whole Unix seconds as a UTC date-time (the zero date-time for a second beyond the years 0001 to 9999), and back
// (rounded down).
DateTime FromUnixSeconds(std::int64_t seconds);
std::int64_t ToUnixSeconds(DateTime time);

// True and the "{" consumed when the next value is an object; false, nothing consumed, otherwise.
bool BeginObject(JsonReader& reader);
// The next member name, or nullopt at the end of the object.
std::optional<std::string> NextKey(JsonReader& reader);
bool NextIsNull(JsonReader& reader);
std::optional<std::string> ReadText(JsonReader& reader);
std::optional<std::int32_t> ReadInt32(JsonReader& reader);
std::optional<bool> ReadFlag(JsonReader& reader);
void Skip(JsonReader& reader);
// Any value as its JSON text (a string value as its plain text).
std::optional<std::string> ReadAsText(JsonReader& reader);
[[noreturn]] void Fail(JsonReader& reader, const std::string& message);

// A nested record member: null gives nullptr; another kind of value than an object aborts.
template <typename T>
std::shared_ptr<T> ReadRecord(JsonReader& reader) {
  if (NextIsNull(reader)) {
    Skip(reader);
    return nullptr;
  }
  auto record = T::Parse(reader);
  if (!record) Fail(reader, "Unexpected value where an object was expected");
  return record;
}

std::int64_t ParseDecimalOrZero(const std::optional<std::string>& text);
DateTime FromUnixSecondsText(const std::optional<std::string>& text);
std::string ToUnixSecondsText(DateTime time);

void PutText(JsonFragment& fragment, const std::string& key, const std::optional<std::string>& text);

template <typename T>
void PutRecord(JsonFragment& fragment, const std::string& key, const std::shared_ptr<T>& record) {
  if (record) {
    fragment.Put(key, record->ToJson());
  } else {
    fragment.PutNull(key);
  }
}

template <typename T>
bool SameRecord(const std::shared_ptr<T>& a, const std::shared_ptr<T>& b) {
  if (a == b) return true;
  if (!a || !b) return false;
  return a->Equals(*b);
}

}  // namespace Qavix::Qdk::Services::Identity::Detail
