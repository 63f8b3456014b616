/*
 * Passes app load ids and generated-call counts on to the listeners, with this object as the
 * sender. Each Raise method returns before building its arguments when nobody listens, which
 * spares the copy of the type text.
 */
#include "sdk/services/track/TrackHooks.h"

namespace Qavix::Qdk::Services::Track {

void TrackHooks::RaiseAppLoadIdInitialized(std::int64_t appLoadId) {
  if (!AppLoadIdInitialized.HasListeners()) return;
  AppLoadIdInitializedEventArgs args;
  args.AppLoadId = appLoadId;
  AppLoadIdInitialized.Raise(this, args);
}

void TrackHooks::RaiseAppLoadIdRefreshed(std::int64_t appLoadId) {
  if (!AppLoadIdRefreshed.HasListeners()) return;
  AppLoadIdRefreshedEventArgs args;
  args.AppLoadId = appLoadId;
  AppLoadIdRefreshed.Raise(this, args);
}

void TrackHooks::RaiseTrackCallsGenerated(const std::string& trackType, int count) {
  if (!TrackCallsGenerated.HasListeners()) return;
  TrackCallsGeneratedEventArgs args;
  args.TrackType = trackType;
  args.Count = count;
  TrackCallsGenerated.Raise(this, args);
}

// Emptying the three listener lists is what silences later raises, as the Raise methods do not
// look at _disposed.
void TrackHooks::Dispose() {
  if (_disposed) return;
  _disposed = true;
  AppLoadIdInitialized.Clear();
  AppLoadIdRefreshed.Clear();
  TrackCallsGenerated.Clear();
}

}  // namespace Qavix::Qdk::Services::Track
