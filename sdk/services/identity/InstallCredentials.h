#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "sdk/services/identity/IdentityJson.h"

namespace Qavix::Qdk::Services::Identity {

// The install's own credentials: "id" (decimal text of Identifier) and "secret".
class InstallCredentials {
 public:
  InstallCredentials() = default;
  InstallCredentials(std::int64_t identifier, std::optional<std::string> secret)
      : Identifier(identifier), Secret(std::move(secret)) {}

  std::int64_t Identifier = 0;
  std::optional<std::string> Secret;

  static std::shared_ptr<InstallCredentials> Parse(Detail::JsonReader& reader);
  static std::shared_ptr<InstallCredentials> Parse(const std::optional<std::string>& text);
  Detail::JsonFragment ToJson() const;
  // The JSON text with the secret redacted.
  std::string ToString() const;
  bool Equals(const InstallCredentials& other) const;
  friend bool operator==(const InstallCredentials& a, const InstallCredentials& b) { return a.Equals(b); }
};

}  // namespace Qavix::Qdk::Services::Identity
