/*
 * Converts between seconds and millisecond spans, and moves settings between the Builder and
 * NetSettings. Defaults enter only through ApplyDefaults, and a NetSettings is filled from a
 * Builder, so a new setting needs a default, a line in the Builder's copying constructor and one
 * in the initializer list at the end.
 */
#include "sdk/foundation/net/NetSettings.h"

#include <cmath>

namespace Qavix::Core::Net {

NetSettings::TimeSpan NetSettings::SecondsToTimeSpan(float seconds) {
  // Widened to double before scaling, then rounded because the cast below would truncate: 0.0625 s
  // gives 62.5 and is stored as 63 ms.
  const double milliseconds = std::round(static_cast<double>(seconds) * 1000.0);
  return TimeSpan(static_cast<TimeSpan::rep>(milliseconds));
}

float NetSettings::TimeSpanToSeconds(TimeSpan span) {
  // A float has 24 significant bits, so from 16384 seconds up its neighbours lie about 2 ms apart
  // and a span may not survive the round trip exactly.
  return static_cast<float>(static_cast<double>(span.count()) / 1000.0);
}

NetSettings::Builder::Builder() {
  ApplyDefaults();
}

NetSettings::Builder::Builder(const NetSettings& settings) {
  // The Builder's numbers and spans have no initializers of their own, so this gives a setting
  // left out of the copies below its default instead of an indeterminate value.
  ApplyDefaults();
  ActiveCheckTimeoutTimeSpan = settings._activeCheckTimeout;
  ActiveCheckArtificialLatency = settings._activeCheckArtificialLatency;
  PeriodicCheckDelayTimeSpan = settings._periodicCheckDelay;
  ActiveCheckUrl = settings._activeCheckUrl;
  ActiveCheckPort = settings._activeCheckPort;
  LagSignalThresholdFraction = settings._lagSignalThresholdFraction;
  DefaultTimeoutTimeSpan = settings._defaultTimeout;
  DefaultProgressTimeoutTimeSpan = settings._defaultProgressTimeout;
  MaxInternalErrorRetries = settings._maxInternalErrorRetries;
  MaxConcurrentRequests = settings._maxConcurrentRequests;
  WebQueueWaitForInternetTimeoutTimeSpan = settings._webQueueWaitForInternetTimeout;
  RequestImplementation = settings._requestImplementation;
}

void NetSettings::Builder::ApplyDefaults() {
  using std::chrono::seconds;
  // Whole seconds convert to milliseconds without loss, here to 10000 ms.
  ActiveCheckTimeoutTimeSpan = seconds(10);
  ActiveCheckArtificialLatency = TimeSpan(0);
  PeriodicCheckDelayTimeSpan = seconds(10);
  ActiveCheckUrl = DefaultActiveCheckUrl;
  ActiveCheckPort = 80;
  LagSignalThresholdFraction = 0.5f;
  DefaultTimeoutTimeSpan = seconds(60);
  // Zero leaves the progress time-out off.
  DefaultProgressTimeoutTimeSpan = TimeSpan(0);
  MaxInternalErrorRetries = 3;
  MaxConcurrentRequests = 10;
  WebQueueWaitForInternetTimeoutTimeSpan = seconds(5);
  RequestImplementation = Implementation::EngineWebRequest;
}

NetSettings NetSettings::Builder::Build() const {
  // Copies the values, so the Builder can be changed and built again without touching earlier
  // results.
  return NetSettings(*this);
}

NetSettings::NetSettings() : NetSettings(Builder()) {}

NetSettings::NetSettings(const Builder& builder)
    : _activeCheckTimeout(builder.ActiveCheckTimeoutTimeSpan),
      _activeCheckArtificialLatency(builder.ActiveCheckArtificialLatency),
      _periodicCheckDelay(builder.PeriodicCheckDelayTimeSpan),
      _activeCheckUrl(builder.ActiveCheckUrl),
      _activeCheckPort(builder.ActiveCheckPort),
      _lagSignalThresholdFraction(builder.LagSignalThresholdFraction),
      _defaultTimeout(builder.DefaultTimeoutTimeSpan),
      _defaultProgressTimeout(builder.DefaultProgressTimeoutTimeSpan),
      _maxInternalErrorRetries(builder.MaxInternalErrorRetries),
      _maxConcurrentRequests(builder.MaxConcurrentRequests),
      _webQueueWaitForInternetTimeout(builder.WebQueueWaitForInternetTimeoutTimeSpan),
      _requestImplementation(builder.RequestImplementation) {}

}  // namespace Qavix::Core::Net
