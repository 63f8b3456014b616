#pragma once

#include <cstdint>
#include <string>

namespace Qavix::Core::Net {

enum class WebMethod : std::int32_t { Get = 0, Post = 1, Put = 2, Delete = 3 };

// The enumeration name: "Get", "Post", "Put", "Delete".
inline std::string ToString(WebMethod method) {
  switch (method) {
    case WebMethod::Get:
      return "Get";
    case WebMethod::Post:
      return "Post";
    case WebMethod::Put:
      return "Put";
    case WebMethod::Delete:
      return "Delete";
  }
  return std::to_string(static_cast<std::int32_t>(method));
}

// The HTTP method sent on the wire: "GET", "POST", "PUT", "DELETE".
inline std::string HttpMethodName(WebMethod method) {
  switch (method) {
    case WebMethod::Get:
      return "GET";
    case WebMethod::Post:
      return "POST";
    case WebMethod::Put:
      return "PUT";
    case WebMethod::Delete:
      return "DELETE";
  }
  return "GET";
}

}  // namespace Qavix::Core::Net
