#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "sdk/foundation/net/WebError.h"
#include "sdk/foundation/util/TextOf.h"

namespace Qavix::Qdk::Services::Common {

// A failed connection as an exception. Part of the package's surface; nothing in this program
// raises it.
class ConnectException : public std::runtime_error {
 public:
  ConnectException(Qavix::Core::Net::WebError error, const std::string& message, std::int32_t errorCode)
      : std::runtime_error("Failed to connect to server: " + Qavix::Core::Util::TextOf(error) +
                           ", error code: " + std::to_string(errorCode) + ", message: " + message) {}
};

}  // namespace Qavix::Qdk::Services::Common
