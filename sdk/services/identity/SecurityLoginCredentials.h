#pragma once

#include <memory>
#include <optional>
#include <string>

#include "sdk/services/identity/IdentityEnums.h"
#include "sdk/services/identity/IdentityJson.h"

namespace Qavix::Qdk::Services::Identity {

// "type" (wire name), "id", "secret".
class SecurityLoginCredentials {
 public:
  SecurityLoginCredentials() = default;
  SecurityLoginCredentials(SecurityLoginType type, std::optional<std::string> identifier,
                           std::optional<std::string> secret)
      : Type(type), Identifier(std::move(identifier)), Secret(std::move(secret)) {}

  SecurityLoginType Type{};
  std::optional<std::string> Identifier;
  std::optional<std::string> Secret;

  static std::shared_ptr<SecurityLoginCredentials> Parse(Detail::JsonReader& reader);
  Detail::JsonFragment ToJson() const;
  // The JSON text with the secret redacted.
  std::string ToString() const;
  bool Equals(const SecurityLoginCredentials& other) const;
  friend bool operator==(const SecurityLoginCredentials& a, const SecurityLoginCredentials& b) { return a.Equals(b); }
};

}  // namespace Qavix::Qdk::Services::Identity
