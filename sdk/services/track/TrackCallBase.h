#pragma once

// One analytics event on its way to the track service: a call type and a flat set of JSON
// key-value pairs. Once a call has been sent in a batch it keeps that batch's uuid and its index,
// so a retry is recognised by the server as the same record.

#include <memory>
#include <optional>
#include <string>

#include "sdk/services/track/TrackCallTag.h"

namespace Qavix::Qdk::Services::Track {

class TrackCallBase {
 public:
  virtual ~TrackCallBase() = default;

  const std::string& TrackType() const { return _trackType; }
  const std::optional<std::string>& BatchUuid() const { return _batchUuid; }
  int BatchIndex() const { return _batchIndex; }
  TrackCallTag Tag() const { return _tag; }

  void SetBatch(std::string batchUuid, int batchIndex) {
    _batchUuid = std::move(batchUuid);
    _batchIndex = batchIndex;
  }
  void SetTag(TrackCallTag tag) { _tag = tag; }
  void AddTag(TrackCallTag bit) { _tag = WithTag(_tag, bit); }

  // The call's key-value text: comma-separated pairs without surrounding braces.
  virtual const std::string& SerializeData() const = 0;
  // Adds one pair (a JSON string value) to the call's text.
  virtual void PutString(const std::string& key, const std::string& value) = 0;

 protected:
  std::string _trackType;
  std::optional<std::string> _batchUuid;
  int _batchIndex = 0;
  TrackCallTag _tag = TrackCallTag::None;
};

using TrackCallPtr = std::shared_ptr<TrackCallBase>;

}  // namespace Qavix::Qdk::Services::Track
