#pragma once

// The queue-file line of one track call:
//   {"trackCall":"<the call's pairs>","bUuid":"<batch uuid>","bIndex":<n>,"tag":<n>},<type>|v1
// "bUuid"/"bIndex" only once the call was sent in a batch, "tag" only when not 0. Lines written by
// an older version are the bare pairs, a comma and the type (no "|v1") and still load.
//
// Reading back validates each line: the version must be "v1", the object must parse, and the
// call's pairs must form one complete JSON object on their own, so a damaged line is refused here
// (the store skips and counts it) instead of corrupting the batch body it would later join.

#include <memory>
#include <string>

#include "sdk/services/track/IJobSerializer.h"
#include "sdk/services/track/TrackCallBase.h"
#include "sdk/services/track/TrackCallFactoryBase.h"

namespace Qavix::Qdk::Services::Track {

class TrackJobSerializer : public IJobSerializer<TrackCallPtr> {
 public:
  static constexpr const char* Version = "v1";

  explicit TrackJobSerializer(std::shared_ptr<const TrackCallFactoryBase> trackCallFactory);

  std::string Serialize(const TrackCallPtr& job) const override;
  TrackCallPtr Deserialize(const std::string& data, const std::string& additional) const override;

  // True when the text is a sequence of complete JSON key-value pairs and nothing else.
  static bool IsCompletePairs(const std::string& pairs);

 private:
  std::shared_ptr<const TrackCallFactoryBase> _factory;
};

}  // namespace Qavix::Qdk::Services::Track
