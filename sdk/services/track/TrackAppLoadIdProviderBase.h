#pragma once

#include <cstdint>
#include <optional>

namespace Qavix::Qdk::Services::Track {

class TrackServiceBase;

// The provider of the app load id: the id of one launch, sent with every track call and, in its
// server form, as a request header of every service call. Each operation may send through the
// given track service.
class TrackAppLoadIdProviderBase {
 public:
  virtual ~TrackAppLoadIdProviderBase() = default;
  virtual std::optional<std::int64_t> CurrentAppLoadId(TrackServiceBase* trackService) = 0;
  virtual std::optional<std::int64_t> ColdAppLoadId(TrackServiceBase* trackService) = 0;
  virtual std::optional<std::int64_t> InitializeAppLoadId(TrackServiceBase* trackService) = 0;
  virtual std::optional<std::int64_t> RefreshAppLoadId(TrackServiceBase* trackService) = 0;
  // The current id when one exists, without making one (and so without any report).
  virtual std::optional<std::int64_t> KnownAppLoadId() const = 0;
};

}  // namespace Qavix::Qdk::Services::Track
