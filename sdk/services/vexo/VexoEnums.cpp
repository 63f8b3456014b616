/*
 * Converts the experiment service's three error enums to text and changes names between camel case
 * and upper snake case. Each enum has one table pairing names with values, and the ToString
 * overloads search it through the shared NameOf template. The case functions work on any text and
 * do not consult the tables.
 */
#include "sdk/services/vexo/VexoEnums.h"

#include <cctype>

namespace Qavix::Qdk::Services::Vexo {

// The table is a local static, built once on the first call, so the returned reference stays valid
// and later calls only hand it out.
const std::vector<std::pair<std::string, VexoServiceError>>& VexoServiceErrorNames() {
  using E = VexoServiceError;
  static const std::vector<std::pair<std::string, E>> table = {
      {"Unknown", E::Unknown},
      {"ImplementationError", E::ImplementationError},
      {"PathNotFound", E::PathNotFound},
      {"InvalidAuthorization", E::InvalidAuthorization},
      {"InvalidContentType", E::InvalidContentType},
      {"InvalidPayloadAssign", E::InvalidPayloadAssign},
      {"SnidAndUserIdNotFound", E::SnidAndUserIdNotFound},
      {"QidNotFound", E::QidNotFound},
      {"InvalidPayloadAssignMulti", E::InvalidPayloadAssignMulti},
      {"InvalidMessagePayload", E::InvalidMessagePayload},
      {"ExperimentAssignmentFailure", E::ExperimentAssignmentFailure},
      {"ClientTimeout", E::ClientTimeout},
      {"InternalError", E::InternalError},
      {"LookupErrorClientidGroups", E::LookupErrorClientidGroups},
      {"LookupInvalidClientidGroups", E::LookupInvalidClientidGroups},
      {"LookupErrorAttributeDefinitions", E::LookupErrorAttributeDefinitions},
      {"BadGateway", E::BadGateway},
      {"UnexpectedResult", E::UnexpectedResult},
      {"MaxRequestBodySizeExceeded", E::MaxRequestBodySizeExceeded},
      {"InvalidPayload", E::InvalidPayload},
  };
  return table;
}

// Some names, such as "InternalError", also occur in the other tables, so a name identifies an
// error only together with its enum.
const std::vector<std::pair<std::string, AssignmentError>>& AssignmentErrorNames() {
  using E = AssignmentError;
  static const std::vector<std::pair<std::string, E>> table = {
      {"Unknown", E::Unknown},
      {"InternalError", E::InternalError},
      {"ChannelAssignmentFailure", E::ChannelAssignmentFailure},
      {"ChannelNotFound", E::ChannelNotFound},
      {"UnableToCreateChannelController", E::UnableToCreateChannelController},
      {"ExperimentDoesNotExist", E::ExperimentDoesNotExist},
      {"RequiredAttributesUnavailable", E::RequiredAttributesUnavailable},
      {"PlatformNotFound", E::PlatformNotFound},
      {"ConfigurationNotFound", E::ConfigurationNotFound},
      {"VariantAssignmentFailure", E::VariantAssignmentFailure},
      {"VariantNotFound", E::VariantNotFound},
      {"DuviRecommendationFailure", E::DuviRecommendationFailure},
      {"UnableToGenerateEventPayloadMessage", E::UnableToGenerateEventPayloadMessage},
      {"UnableToGenerateEventPayloadMac", E::UnableToGenerateEventPayloadMac},
  };
  return table;
}

// Kept apart from AssignmentErrorNames because each table is typed by its own enum, even where the
// names agree.
const std::vector<std::pair<std::string, LogEventError>>& LogEventErrorNames() {
  using E = LogEventError;
  static const std::vector<std::pair<std::string, E>> table = {
      {"Unknown", E::Unknown},
      {"InternalError", E::InternalError},
      {"ExperimentDoesNotExist", E::ExperimentDoesNotExist},
      {"PlatformNotFound", E::PlatformNotFound},
      {"ConfigurationNotFound", E::ConfigurationNotFound},
      {"NoEventType", E::NoEventType},
      {"InvalidAssignEvent", E::InvalidAssignEvent},
      {"InvalidEventPayload", E::InvalidEventPayload},
      {"InvalidEventPayloadExperiment", E::InvalidEventPayloadExperiment},
      {"InvalidEventPayloadEnvironment", E::InvalidEventPayloadEnvironment},
      {"InvalidEventPayloadMac", E::InvalidEventPayloadMac},
      {"MissingEventPayload", E::MissingEventPayload},
      {"InvalidTrackingId", E::InvalidTrackingId},
      {"InvalidPayloadEvents", E::InvalidPayloadEvents},
      {"InvalidPayloadLogMulti", E::InvalidPayloadLogMulti},
  };
  return table;
}

namespace {

// Searches from the top and returns the first match, which is enough for tables this short. If a
// value had two rows, the earlier name would win.
template <typename E>
std::string NameOf(const std::vector<std::pair<std::string, E>>& table, E value) {
  for (const auto& [n, v] : table) {
    if (v == value) return n;
  }
  // A value without a row is given as its number, so 99 would read "99" and an unlisted code still
  // shows up in text.
  return std::to_string(static_cast<std::int32_t>(value));
}

}  // namespace

// The argument's type picks the overload and with it the table, so equal numbers from different
// enums do not mix.
std::string ToString(VexoServiceError error) {
  return NameOf(VexoServiceErrorNames(), error);
}
std::string ToString(AssignmentError error) {
  return NameOf(AssignmentErrorNames(), error);
}
std::string ToString(LogEventError error) {
  return NameOf(LogEventErrorNames(), error);
}

// Puts an underscore before each capital except a leading one: "PathNotFound" gives
// "PATH_NOT_FOUND". Capitals in a row are split one by one, so "ABc" gives "A_BC".
std::string ToUpperSnakeCase(const std::string& name) {
  std::string out;
  for (std::size_t i = 0; i < name.size(); ++i) {
    // The cast is needed because the cctype functions have undefined behavior for negative values
    // other than EOF, which a plain char can hold.
    const auto c = static_cast<unsigned char>(name[i]);
    if (i > 0 && std::isupper(c)) out += '_';
    out += static_cast<char>(std::toupper(c));
  }
  return out;
}

// Reverses ToUpperSnakeCase for names that start with a capital, as the table names do:
// "PATH_NOT_FOUND" gives "PathNotFound".
std::string FromUpperSnakeCase(const std::string& code) {
  std::string out;
  // Starts true so that the first letter is a capital without a preceding underscore.
  bool upperNext = true;
  for (char ch : code) {
    const auto c = static_cast<unsigned char>(ch);
    // Underscores are dropped and only mark a word start, so repeated or trailing ones leave no
    // trace.
    if (ch == '_') {
      upperNext = true;
      continue;
    }
    // Letters inside a word are forced to lower case, so input already in camel case loses its
    // inner capitals: "PathNotFound" gives "Pathnotfound".
    out += static_cast<char>(upperNext ? std::toupper(c) : std::tolower(c));
    upperNext = false;
  }
  return out;
}

}  // namespace Qavix::Qdk::Services::Vexo
