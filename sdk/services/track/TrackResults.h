#pragma once

// The outcomes of the track requests that are not batches: a send key, the analytics flow of an
// app, and one flag per call of a multi-call request. Each carries its values on success and the
// plain Result with its error otherwise.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "sdk/foundation/results/Result.h"

namespace Qavix::Qdk::Services::Track {

class SendKeyResult {
 public:
  static SendKeyResult Success(std::string sendKey) {
    return SendKeyResult(Qavix::Core::Result<>::Success(), std::move(sendKey));
  }
  static SendKeyResult Failure(Qavix::Core::Result<> error) { return SendKeyResult(std::move(error), {}); }
  bool IsSuccessful() const { return _outcome.IsSuccessful(); }
  const Qavix::Core::Result<>& Outcome() const { return _outcome; }
  const std::string& SendKey() const { return _sendKey; }

 private:
  SendKeyResult(Qavix::Core::Result<> outcome, std::string sendKey)
      : _outcome(std::move(outcome)), _sendKey(std::move(sendKey)) {}
  Qavix::Core::Result<> _outcome;
  std::string _sendKey;
};

struct AnalyticsFlowResponse {
  std::string AnalyticsFlow;
  bool IsSandbox = false;
  bool operator==(const AnalyticsFlowResponse&) const = default;
};

class AnalyticsFlowResult {
 public:
  static AnalyticsFlowResult Success(AnalyticsFlowResponse response) {
    return AnalyticsFlowResult(Qavix::Core::Result<>::Success(), std::move(response));
  }
  static AnalyticsFlowResult Failure(Qavix::Core::Result<> error) { return AnalyticsFlowResult(std::move(error), {}); }
  bool IsSuccessful() const { return _outcome.IsSuccessful(); }
  const Qavix::Core::Result<>& Outcome() const { return _outcome; }
  const std::string& AnalyticsFlow() const { return _response.AnalyticsFlow; }
  bool IsSandbox() const { return _response.IsSandbox; }

 private:
  AnalyticsFlowResult(Qavix::Core::Result<> outcome, AnalyticsFlowResponse response)
      : _outcome(std::move(outcome)), _response(std::move(response)) {}
  Qavix::Core::Result<> _outcome;
  AnalyticsFlowResponse _response;
};

class TrackMultiResult {
 public:
  static TrackMultiResult Success(std::vector<bool> callResults) {
    return TrackMultiResult(Qavix::Core::Result<>::Success(), std::move(callResults), false);
  }
  static TrackMultiResult Failure(Qavix::Core::Result<> error, bool isRetryable) {
    return TrackMultiResult(std::move(error), {}, isRetryable);
  }
  bool IsSuccessful() const { return _outcome.IsSuccessful(); }
  const Qavix::Core::Result<>& Outcome() const { return _outcome; }
  const std::vector<bool>& CallResults() const { return _callResults; }
  bool IsRetryable() const { return _isRetryable; }

 private:
  TrackMultiResult(Qavix::Core::Result<> outcome, std::vector<bool> callResults, bool isRetryable)
      : _outcome(std::move(outcome)), _callResults(std::move(callResults)), _isRetryable(isRetryable) {}
  Qavix::Core::Result<> _outcome;
  std::vector<bool> _callResults;
  bool _isRetryable = false;
};

}  // namespace Qavix::Qdk::Services::Track
