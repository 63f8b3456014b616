/*
 * Defines the failure codes of the service client and their text form.
 */
#pragma once

#include <cstdint>
#include <string>

namespace Qavix::Qdk::Services::Common {

// The error type of the service client's failures.
enum class TransportError : std::int32_t {
  // None is 1, not 0, so a zero-initialised TransportError is not None and prints as "0".
  None = 1,
  Unknown = -1,
  InternalError = -2,
  CouldNotSerializeRequest = -3,
  CouldNotDeserializeResponse = -4,
  Timeout = -5,
  PreconditionFailed = -6,
};

inline std::string ToString(TransportError error) {
  // There is no default case, so a compiler that checks enum switches can point out an enumerator
  // left without a name.
  switch (error) {
    case TransportError::None:
      return "None";
    case TransportError::Unknown:
      return "Unknown";
    case TransportError::InternalError:
      return "InternalError";
    case TransportError::CouldNotSerializeRequest:
      return "CouldNotSerializeRequest";
    case TransportError::CouldNotDeserializeResponse:
      return "CouldNotDeserializeResponse";
    case TransportError::Timeout:
      return "Timeout";
    case TransportError::PreconditionFailed:
      return "PreconditionFailed";
  }
  // Reached by numbers outside the enum, such as a cast integer: -7 gives "-7".
  return std::to_string(static_cast<std::int32_t>(error));
}

}  // namespace Qavix::Qdk::Services::Common
