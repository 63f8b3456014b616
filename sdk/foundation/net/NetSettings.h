#pragma once

// The network tunables every networking piece of the SDK reads: request time-outs and retries, the
// queued client's limits, the connectivity check and lag detection. The defaults live in Builder
// alone; a default NetSettings takes them from a fresh Builder.
//
// Every time span has a twin in float seconds (the name without "TimeSpan"); setting the twin stores
// the seconds rounded to the nearest millisecond, halves away from zero.

#include <chrono>
#include <cstdint>
#include <string>

namespace Qavix::Core::Net {

class NetSettings {
 public:
  using TimeSpan = std::chrono::milliseconds;

  enum class Implementation : std::int32_t { LegacyWebRequest = 0, EngineWebRequest = 1 };

  // The host the connectivity check resolves and connects to unless the application sets another
  // (the "net.activeCheckUrl" setting of the app).
  static constexpr const char* DefaultActiveCheckUrl = "api.qavix.com";

  // Seconds to a span, rounded to the nearest millisecond (halves away from zero).
  static TimeSpan SecondsToTimeSpan(float seconds);
  static float TimeSpanToSeconds(TimeSpan span);

  class Builder {
   public:
    Builder();
    explicit Builder(const NetSettings& settings);
    NetSettings Build() const;

    TimeSpan ActiveCheckTimeoutTimeSpan;
    TimeSpan ActiveCheckArtificialLatency;
    TimeSpan PeriodicCheckDelayTimeSpan;
    std::string ActiveCheckUrl;
    std::int32_t ActiveCheckPort;
    float LagSignalThresholdFraction;
    TimeSpan DefaultTimeoutTimeSpan;
    TimeSpan DefaultProgressTimeoutTimeSpan;
    std::int32_t MaxInternalErrorRetries;
    std::int32_t MaxConcurrentRequests;
    TimeSpan WebQueueWaitForInternetTimeoutTimeSpan;
    Implementation RequestImplementation;

   private:
    void ApplyDefaults();
  };

  NetSettings();

  TimeSpan ActiveCheckTimeoutTimeSpan() const { return _activeCheckTimeout; }
  void SetActiveCheckTimeoutTimeSpan(TimeSpan value) { _activeCheckTimeout = value; }
  float ActiveCheckTimeout() const { return TimeSpanToSeconds(_activeCheckTimeout); }
  void SetActiveCheckTimeout(float seconds) { _activeCheckTimeout = SecondsToTimeSpan(seconds); }

  TimeSpan ActiveCheckArtificialLatency() const { return _activeCheckArtificialLatency; }
  void SetActiveCheckArtificialLatency(TimeSpan value) { _activeCheckArtificialLatency = value; }

  TimeSpan PeriodicCheckDelayTimeSpan() const { return _periodicCheckDelay; }
  void SetPeriodicCheckDelayTimeSpan(TimeSpan value) { _periodicCheckDelay = value; }
  float PeriodicCheckDelay() const { return TimeSpanToSeconds(_periodicCheckDelay); }
  void SetPeriodicCheckDelay(float seconds) { _periodicCheckDelay = SecondsToTimeSpan(seconds); }

  const std::string& ActiveCheckUrl() const { return _activeCheckUrl; }
  void SetActiveCheckUrl(std::string value) { _activeCheckUrl = std::move(value); }

  std::int32_t ActiveCheckPort() const { return _activeCheckPort; }
  void SetActiveCheckPort(std::int32_t value) { _activeCheckPort = value; }

  float LagSignalThresholdFraction() const { return _lagSignalThresholdFraction; }
  void SetLagSignalThresholdFraction(float value) { _lagSignalThresholdFraction = value; }

  TimeSpan DefaultTimeoutTimeSpan() const { return _defaultTimeout; }
  void SetDefaultTimeoutTimeSpan(TimeSpan value) { _defaultTimeout = value; }
  float DefaultTimeout() const { return TimeSpanToSeconds(_defaultTimeout); }
  void SetDefaultTimeout(float seconds) { _defaultTimeout = SecondsToTimeSpan(seconds); }

  TimeSpan DefaultProgressTimeoutTimeSpan() const { return _defaultProgressTimeout; }
  void SetDefaultProgressTimeoutTimeSpan(TimeSpan value) { _defaultProgressTimeout = value; }
  float DefaultProgressTimeout() const { return TimeSpanToSeconds(_defaultProgressTimeout); }
  void SetDefaultProgressTimeout(float seconds) { _defaultProgressTimeout = SecondsToTimeSpan(seconds); }

  std::int32_t MaxInternalErrorRetries() const { return _maxInternalErrorRetries; }
  void SetMaxInternalErrorRetries(std::int32_t value) { _maxInternalErrorRetries = value; }

  std::int32_t MaxConcurrentRequests() const { return _maxConcurrentRequests; }
  void SetMaxConcurrentRequests(std::int32_t value) { _maxConcurrentRequests = value; }

  TimeSpan WebQueueWaitForInternetTimeoutTimeSpan() const { return _webQueueWaitForInternetTimeout; }
  void SetWebQueueWaitForInternetTimeoutTimeSpan(TimeSpan value) { _webQueueWaitForInternetTimeout = value; }
  float WebQueueWaitForInternetTimeout() const { return TimeSpanToSeconds(_webQueueWaitForInternetTimeout); }
  void SetWebQueueWaitForInternetTimeout(float seconds) {
    _webQueueWaitForInternetTimeout = SecondsToTimeSpan(seconds);
  }

  Implementation RequestImplementation() const { return _requestImplementation; }
  void SetRequestImplementation(Implementation value) { _requestImplementation = value; }

 private:
  friend class Builder;
  explicit NetSettings(const Builder& builder);

  TimeSpan _activeCheckTimeout{};
  TimeSpan _activeCheckArtificialLatency{};
  TimeSpan _periodicCheckDelay{};
  std::string _activeCheckUrl;
  std::int32_t _activeCheckPort = 0;
  float _lagSignalThresholdFraction = 0;
  TimeSpan _defaultTimeout{};
  TimeSpan _defaultProgressTimeout{};
  std::int32_t _maxInternalErrorRetries = 0;
  std::int32_t _maxConcurrentRequests = 0;
  TimeSpan _webQueueWaitForInternetTimeout{};
  Implementation _requestImplementation = Implementation::EngineWebRequest;
};

}  // namespace Qavix::Core::Net
