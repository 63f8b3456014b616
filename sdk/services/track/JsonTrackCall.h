#pragma once

#include <memory>
#include <string>

#include "sdk/services/track/TrackCallBase.h"
#include "sdk/services/track/TrackJsonFragment.h"

namespace Qavix::Qdk::Services::Track {

// A track call whose data is a fragment of JSON pairs beginning with the quote of the first key.
class JsonTrackCall : public TrackCallBase {
 public:
  // Null when the fragment is empty, does not begin with a double quote, or the type is empty.
  static std::shared_ptr<JsonTrackCall> Make(TrackJsonFragment json, const std::string& type, TrackCallTag tag);
  // The same for a call that was already sent in a batch; also null without a batch uuid.
  static std::shared_ptr<JsonTrackCall> Make(TrackJsonFragment json, const std::string& type,
                                             const std::string& batchUuid, int batchIndex, TrackCallTag tag);

  const TrackJsonFragment& Json() const { return _json; }
  const std::string& SerializeData() const override { return _json.ToString(); }
  void PutString(const std::string& key, const std::string& value) override { _json.Put(key, value); }

  bool operator==(const JsonTrackCall& other) const { return _json == other._json; }

  JsonTrackCall(TrackJsonFragment json, std::string type, TrackCallTag tag);

 private:
  TrackJsonFragment _json;
};

}  // namespace Qavix::Qdk::Services::Track
