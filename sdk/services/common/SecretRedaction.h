#pragma once

// Text forms of requests, results and credential records may reach the game's log file, which the
// feedback form uploads, so secrets and tokens never appear in them.

#include <string>

namespace Qavix::Qdk::Services::Common {

class SecretRedaction {
 public:
  static constexpr const char* Redacted = "[redacted]";

  // Replaces the string values of the JSON members "token", "secret", "sso_token", "password",
  // "app_secret" and "app-secret" (at any depth) by "[redacted]". Text that is not JSON passes
  // through the same scan, so a fragment is redacted too.
  static std::string RedactJsonText(const std::string& text);
};

}  // namespace Qavix::Qdk::Services::Common
