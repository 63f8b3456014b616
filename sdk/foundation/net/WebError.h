#pragma once

#include <cstdint>
#include <string>

namespace Qavix::Core::Net {

// How a send ended; `None` is the only value that is not an error.
enum class WebError : std::int32_t {
  None = 1,
  UnknownError = -1,
  NoInternet = -2,
  NoDns = -3,
  Timeout = -4,
  ConnectionLost = -5,
  Status = -6,
  ProgressTimeout = -7,
  BadRequest = -8,
  SslError = -9,
  NetworkingError = -10,
  Canceled = -11,
};

inline std::string ToString(WebError error) {
  switch (error) {
    case WebError::None:
      return "None";
    case WebError::UnknownError:
      return "UnknownError";
    case WebError::NoInternet:
      return "NoInternet";
    case WebError::NoDns:
      return "NoDns";
    case WebError::Timeout:
      return "Timeout";
    case WebError::ConnectionLost:
      return "ConnectionLost";
    case WebError::Status:
      return "Status";
    case WebError::ProgressTimeout:
      return "ProgressTimeout";
    case WebError::BadRequest:
      return "BadRequest";
    case WebError::SslError:
      return "SslError";
    case WebError::NetworkingError:
      return "NetworkingError";
    case WebError::Canceled:
      return "Canceled";
  }
  return std::to_string(static_cast<std::int32_t>(error));
}

}  // namespace Qavix::Core::Net
