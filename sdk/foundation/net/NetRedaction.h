#pragma once

// Text forms of requests, responses and results may reach the game's log file, which the feedback
// form uploads. They never show the values of the headers "Authorization", "app-secret" and
// "x-api-key", nor a body that carries a secret, token or password: those print as "[redacted]".

#include <cstdint>
#include <string>
#include <vector>

namespace Qavix::Core::Net {

class NetRedaction {
 public:
  static constexpr const char* Redacted = "[redacted]";

  // Case-insensitive.
  static bool IsSecretHeader(const std::string& name);
  static std::string HeaderValue(const std::string& name, const std::string& value);
  // True when the text mentions a secret, token or password (any case).
  static bool CarriesSecret(const std::string& text);
  static std::string BodyText(const std::string& text);
  // A gzip body is inflated to look inside; what cannot be inflated is judged as it is.
  static bool EncodedBodyCarriesSecret(const std::vector<std::uint8_t>& bytes);
};

}  // namespace Qavix::Core::Net
