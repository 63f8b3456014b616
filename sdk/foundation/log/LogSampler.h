#pragma once

// Decides whether to keep a log entry: per user (the decision is fixed for a user id) or per call.
// Not thread-safe; each user keeps its sampler on one thread.

#include <memory>
#include <optional>
#include <random>
#include <string>

#include "sdk/foundation/util/AnyValue.h"

namespace Qavix::Core::QLogger {

class LogSampler {
 public:
  LogSampler(double sampleRate, bool sampleByUser) : sampleRate(sampleRate), sampleByUser(sampleByUser) {}

  bool IsSampled(const Util::AnyValue& userIdValue);

  double sampleRate;
  bool sampleByUser;

 private:
  std::unique_ptr<std::mt19937_64> rand;
  bool isUserSampled = false;
  Util::AnyValue userId;
};

}  // namespace Qavix::Core::QLogger
