#pragma once

namespace Qavix::Qdk::Services::Track {

// Stored as an int in queue lines; values combine as bits.
enum class TrackCallTag : int {
  None = 0,
  HeartbeatStat = 1,
  ProcessedThroughBatchedTrackService = 2,
};

inline bool HasTag(TrackCallTag tags, TrackCallTag bit) {
  return (static_cast<int>(tags) & static_cast<int>(bit)) != 0;
}
inline TrackCallTag WithTag(TrackCallTag tags, TrackCallTag bit) {
  return static_cast<TrackCallTag>(static_cast<int>(tags) | static_cast<int>(bit));
}

}  // namespace Qavix::Qdk::Services::Track
