/*
 * Converts a track call to its queue-file line and back. Serialize writes a JSON object, a comma
 * and the type with the version; Deserialize receives the two sides of that comma as separate
 * texts, checks both and lets the factory rebuild the call. A line that fails a check comes back
 * as null.
 */
#include "sdk/services/track/TrackJobSerializer.h"

#include <limits>

#include "sdk/foundation/json/Json.h"
#include "sdk/foundation/json/JsonValidator.h"
#include "sdk/services/track/TrackJsonFragment.h"
#include "sdk/services/track/TrackPreconditions.h"

namespace Qavix::Qdk::Services::Track {

TrackJobSerializer::TrackJobSerializer(std::shared_ptr<const TrackCallFactoryBase> trackCallFactory)
    : _factory(std::move(trackCallFactory)) {}

std::string TrackJobSerializer::Serialize(const TrackCallPtr& job) const {
  if (!TrackPreconditions::Check(job != nullptr, "job")) return std::string();
  std::string line;
  const std::string& data = job->SerializeData();
  line.reserve(data.size() + job->TrackType().size() + 64);
  line += "{\"trackCall\":";
  // The call's pairs are stored as one escaped JSON string, not as nested members: the pair "a":1
  // becomes "\"a\":1". Deserialize gets the exact pairs back by unescaping.
  TrackJsonFragment::AppendEscaped(line, data);
  if (job->BatchUuid()) {
    line += ",\"bUuid\":";
    TrackJsonFragment::AppendEscaped(line, *job->BatchUuid());
    line += ",\"bIndex\":";
    line += std::to_string(job->BatchIndex());
  }
  if (job->Tag() != TrackCallTag::None) {
    line += ",\"tag\":";
    line += std::to_string(static_cast<int>(job->Tag()));
  }
  // This comma separates the object from the type, and the bar after the type marks the line as
  // versioned.
  line += "},";
  line += job->TrackType();
  line += "|";
  line += Version;
  return line;
}

bool TrackJobSerializer::IsCompletePairs(const std::string& pairs) {
  // Strict, as the server reads the batch: a line it would refuse must not join one.
  return Qavix::Core::Json::JsonValidator::IsValidMembers(pairs);
}

TrackCallPtr TrackJobSerializer::Deserialize(const std::string& data, const std::string& additional) const {
  if (!_factory) return nullptr;
  // For "count|v1" the type is "count" and the version "v1". No bar means the older form, and a
  // second bar is refused.
  const auto bar = additional.find('|');
  if (bar == std::string::npos) {
    // An older line: the bare pairs and the type.
    if (additional.empty() || !IsCompletePairs(data)) return nullptr;
    return _factory->FromString(data, additional, TrackCallTag::None);
  }
  if (additional.find('|', bar + 1) != std::string::npos) {
    TrackPreconditions::Fail("invalid additional attributes count; expected = 1 or 2, actual = 3");
    return nullptr;
  }
  const std::string type = additional.substr(0, bar);
  const std::string version = additional.substr(bar + 1);
  if (!TrackPreconditions::Check(version == Version,
                                 "invalid serialization version; expected = v1, actual = " + version))
    return nullptr;
  Qavix::Core::Json::JsonValue parsed;
  if (!Qavix::Core::Json::JsonValidator::IsValid(data)) return nullptr;
  try {
    parsed = Qavix::Core::Json::Deserialize(data);
  } catch (...) { return nullptr; }
  auto* object = parsed.Object();
  if (!TrackPreconditions::Check(object != nullptr, "Json.Deserialize(v1/data) is Dictionary<string, object>"))
    return nullptr;
  std::string trackCall;
  std::optional<std::string> uuid;
  // The defaults stand when a member is absent or has another JSON type, so a batch uuid without
  // an index gives -1.
  std::int64_t index = -1;
  std::int64_t tag = 0;
  if (const auto* v = object->Find("trackCall"); v != nullptr && v->AsString() != nullptr) trackCall = *v->AsString();
  if (const auto* v = object->Find("bUuid"); v != nullptr && v->AsString() != nullptr) uuid = *v->AsString();
  if (const auto* v = object->Find("bIndex"); v != nullptr && v->AsLong() != nullptr) index = *v->AsLong();
  if (const auto* v = object->Find("tag"); v != nullptr && v->AsLong() != nullptr) tag = *v->AsLong();
  // The outer object being valid says nothing about the text inside trackCall, so the pairs are
  // checked separately.
  if (type.empty() || !IsCompletePairs(trackCall)) return nullptr;
  // The range is tested on the 64-bit values, before the casts could cut them. The highest tag is
  // 3, both flags together (1 | 2); a new flag needs a higher limit here, or lines carrying it are
  // refused.
  if (index < std::numeric_limits<int>::min() || index > std::numeric_limits<int>::max() || tag < 0 || tag > 3)
    return nullptr;
  const auto callTag = static_cast<TrackCallTag>(tag);
  // Without a batch uuid the index has no meaning and is dropped.
  if (!uuid) return _factory->FromString(trackCall, type, callTag);
  return _factory->FromString(trackCall, type, *uuid, static_cast<int>(index), callTag);
}

}  // namespace Qavix::Qdk::Services::Track
