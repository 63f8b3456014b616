#pragma once

// The experiment service's enumerations with their name tables. The service names errors on the
// wire in upper snake case; the tables here give the enumeration names the clients map them to.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Qavix::Qdk::Services::Vexo {

enum class VexoEnvironment : std::int32_t { Production = 0, Staging = 1, Development = 2 };

enum class VexoEventType : std::int32_t { View = 0, Result = 1 };

enum class VexoServiceError : std::int32_t {
  Unknown = -1,
  ImplementationError = -2,
  PathNotFound = -100,
  InvalidAuthorization = -101,
  InvalidContentType = -102,
  InvalidPayloadAssign = -103,
  SnidAndUserIdNotFound = -104,
  QidNotFound = -105,
  InvalidPayloadAssignMulti = -106,
  InvalidMessagePayload = -107,
  ExperimentAssignmentFailure = -108,
  ClientTimeout = -109,
  InternalError = -110,
  LookupErrorClientidGroups = -111,
  LookupInvalidClientidGroups = -112,
  LookupErrorAttributeDefinitions = -113,
  BadGateway = -114,
  UnexpectedResult = -115,
  MaxRequestBodySizeExceeded = -116,
  InvalidPayload = -117,
};

enum class AssignmentError : std::int32_t {
  Unknown = -1,
  InternalError = -2,
  ChannelAssignmentFailure = -3,
  ChannelNotFound = -4,
  UnableToCreateChannelController = -5,
  ExperimentDoesNotExist = -6,
  RequiredAttributesUnavailable = -7,
  PlatformNotFound = -8,
  ConfigurationNotFound = -9,
  VariantAssignmentFailure = -10,
  VariantNotFound = -11,
  DuviRecommendationFailure = -12,
  UnableToGenerateEventPayloadMessage = -13,
  UnableToGenerateEventPayloadMac = -14,
};

enum class LogEventError : std::int32_t {
  Unknown = -1,
  InternalError = -2,
  ExperimentDoesNotExist = -3,
  PlatformNotFound = -4,
  ConfigurationNotFound = -5,
  NoEventType = -6,
  InvalidAssignEvent = -7,
  InvalidEventPayload = -8,
  InvalidEventPayloadExperiment = -9,
  InvalidEventPayloadEnvironment = -10,
  InvalidEventPayloadMac = -11,
  MissingEventPayload = -12,
  InvalidTrackingId = -13,
  InvalidPayloadEvents = -14,
  InvalidPayloadLogMulti = -15,
};

// Names and values in declaration order.
const std::vector<std::pair<std::string, VexoServiceError>>& VexoServiceErrorNames();
const std::vector<std::pair<std::string, AssignmentError>>& AssignmentErrorNames();
const std::vector<std::pair<std::string, LogEventError>>& LogEventErrorNames();

std::string ToString(VexoServiceError error);
std::string ToString(AssignmentError error);
std::string ToString(LogEventError error);

template <typename E>
std::optional<E> FindByName(const std::vector<std::pair<std::string, E>>& table, const std::string& name) {
  for (const auto& [n, v] : table) {
    if (n == name) return v;
  }
  return std::nullopt;
}

// "QidNotFound" -> "QID_NOT_FOUND": "_" before every upper-case letter after the first, all upper.
std::string ToUpperSnakeCase(const std::string& name);
// "VARIANT_NOT_FOUND" -> "VariantNotFound": "_" dropped, the first letter and every letter after a
// "_" upper-cased, the others lower-cased.
std::string FromUpperSnakeCase(const std::string& code);

}  // namespace Qavix::Qdk::Services::Vexo
