#pragma once

// The few lines the track service must leave in the game's log (a refused batch): written to every
// appender registered with the SDK logger, which is where the game's file log hangs, since the SDK's
// own named loggers are silent in this program.

#include <string>

namespace Qavix::Qdk::Services::Track {

class TrackLog {
 public:
  static constexpr const char* LogName = "Qavix.Qdk.Services.Track.BatchedTrackService";
  static void Error(const std::string& message);
};

}  // namespace Qavix::Qdk::Services::Track
