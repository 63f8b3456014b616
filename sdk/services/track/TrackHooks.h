#pragma once

// Observers of the track service: app load ids as they are made and the calls generated per type
// (the tracking heartbeat counts them).

#include <cstdint>
#include <string>

#include "sdk/services/track/TrackEvent.h"
#include "sdk/services/track/TrackEventArgs.h"

namespace Qavix::Qdk::Services::Track {

class TrackHooksBase {
 public:
  virtual ~TrackHooksBase() = default;
  virtual void Dispose() {}
};

class TrackHooks : public TrackHooksBase {
 public:
  TrackEvent<AppLoadIdInitializedEventArgs> AppLoadIdInitialized;
  TrackEvent<AppLoadIdRefreshedEventArgs> AppLoadIdRefreshed;
  TrackEvent<TrackCallsGeneratedEventArgs> TrackCallsGenerated;

  void RaiseAppLoadIdInitialized(std::int64_t appLoadId);
  void RaiseAppLoadIdRefreshed(std::int64_t appLoadId);
  void RaiseTrackCallsGenerated(const std::string& trackType, int count);

  void Dispose() override;
  bool IsDisposed() const { return _disposed; }

 private:
  bool _disposed = false;
};

}  // namespace Qavix::Qdk::Services::Track
