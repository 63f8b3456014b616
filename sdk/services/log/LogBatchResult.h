#pragma once

// The outcome of a list request to the remote log service: whether the request succeeded, and one
// result per entry or metric when it did.

#include <memory>
#include <string>
#include <vector>

#include "sdk/foundation/results/Result.h"

namespace Qavix::Qdk::Services::Log {

struct LogBatchResult {
  static LogBatchResult Success(std::vector<Qavix::Core::Result<>> entryResults) {
    return LogBatchResult{Qavix::Core::Result<>::Success(), std::move(entryResults)};
  }
  static LogBatchResult Failure(std::string message, std::shared_ptr<Qavix::Core::ErrorInfo<>> inner = nullptr) {
    return LogBatchResult{Qavix::Core::Result<>::Error({}, std::move(message), std::move(inner)), {}};
  }
  bool IsSuccessful() const { return Outcome.IsSuccessful(); }

  Qavix::Core::Result<> Outcome;
  std::vector<Qavix::Core::Result<>> EntryResults;
};

}  // namespace Qavix::Qdk::Services::Log
