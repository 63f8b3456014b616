#pragma once

// What one "/track/logBatch" request yields: per sent call, in the order given, success or the
// server's error for that call; or, for the request as a whole, a LogBatchError saying whether the
// calls may be sent again.

#include <string>
#include <vector>

#include "sdk/foundation/results/Result.h"

namespace Qavix::Qdk::Services::Track {

// Server codes pass through as their numbers; these two are the client's own.
enum class LogBatchCallError : int { Unknown = -1, InternalError = -2 };

inline std::string ToString(LogBatchCallError e) {
  return std::to_string(static_cast<int>(e));
}

using LogBatchCallResult = Qavix::Core::Result<LogBatchCallError>;

class LogBatchResult {
 public:
  LogBatchResult() = default;
  explicit LogBatchResult(std::vector<LogBatchCallResult> callResults) : _callResults(std::move(callResults)) {}

  const std::vector<LogBatchCallResult>& CallResults() const { return _callResults; }
  std::string ToString() const { return "LogBatchResult(" + std::to_string(_callResults.size()) + " calls)"; }

 private:
  std::vector<LogBatchCallResult> _callResults;
};

struct LogBatchError {
  bool IsRetryable = false;
  // The reply's HTTP status (0 when none came back) and body, for the refusal log line.
  int HttpStatus = 0;
  std::string Reply;

  std::string ToString() const { return IsRetryable ? "LogBatchError(retryable)" : "LogBatchError"; }
  bool operator==(const LogBatchError&) const = default;
};

using LogBatchOutcome = Qavix::Core::Result<LogBatchResult, LogBatchError>;

}  // namespace Qavix::Qdk::Services::Track
