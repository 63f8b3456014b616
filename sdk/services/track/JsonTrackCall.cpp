/*
 * Builds track calls around a JSON fragment, with both factory functions validating before
 * anything is returned. The batch form goes through the plain form first.
 */
#include "sdk/services/track/JsonTrackCall.h"

#include "sdk/services/track/TrackPreconditions.h"

namespace Qavix::Qdk::Services::Track {

JsonTrackCall::JsonTrackCall(TrackJsonFragment json, std::string type, TrackCallTag tag) : _json(std::move(json)) {
  _trackType = std::move(type);
  _tag = tag;
}

std::shared_ptr<JsonTrackCall> JsonTrackCall::Make(TrackJsonFragment json, const std::string& type, TrackCallTag tag) {
  bool ok = TrackPreconditions::Check(!type.empty(), "!string.IsNullOrEmpty(type)");
  // Empty is tested first because front() on an empty string is undefined. With ok on the right,
  // this check runs even after an empty type.
  ok = TrackPreconditions::Check(!json.Empty() && json.ToString().front() == '"', "serializedData is valid") && ok;
  if (!ok) return nullptr;
  return std::make_shared<JsonTrackCall>(std::move(json), type, tag);
}

std::shared_ptr<JsonTrackCall> JsonTrackCall::Make(TrackJsonFragment json, const std::string& type,
                                                   const std::string& batchUuid, int batchIndex, TrackCallTag tag) {
  auto call = Make(std::move(json), type, tag);
  // An empty uuid drops the finished call.
  if (!call || !TrackPreconditions::Check(!batchUuid.empty(), "batchUuid")) return nullptr;
  call->SetBatch(batchUuid, batchIndex);
  return call;
}

}  // namespace Qavix::Qdk::Services::Track
