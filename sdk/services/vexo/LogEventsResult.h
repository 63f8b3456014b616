/*
 * Carries the outcome of logging several events, with two error levels: one for the whole call and
 * one inside each map entry.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "sdk/foundation/results/Result.h"
#include "sdk/services/vexo/VexoEnums.h"

namespace Qavix::Qdk::Services::Vexo {

// The logged events by experiment name; absent on an error result.
class LogEventsResult : public Qavix::Core::Result<VexoServiceError> {
 public:
  using Map = std::map<std::string, Qavix::Core::Result<LogEventError>>;

  // Success here means the call as a whole worked; an entry can still hold its own LogEventError,
  // so check each one.
  explicit LogEventsResult(std::shared_ptr<Map> loggedEvents)
      : Result<VexoServiceError>(true, nullptr), _loggedEvents(std::move(loggedEvents)) {}
  explicit LogEventsResult(std::shared_ptr<Qavix::Core::ErrorInfo<VexoServiceError>> error)
      : Result<VexoServiceError>(false, std::move(error)) {}

  const std::shared_ptr<Map>& LoggedEvents() const { return _loggedEvents; }

 private:
  std::shared_ptr<Map> _loggedEvents;
};

}  // namespace Qavix::Qdk::Services::Vexo
