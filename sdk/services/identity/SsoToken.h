#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "sdk/services/identity/IdentityEnums.h"
#include "sdk/services/identity/IdentityJson.h"

namespace Qavix::Qdk::Services::Identity {

// "token"; "issued_at" (decimal text of Unix seconds); "auth_context" (wire names).
// Dates are equal when they differ by at most one second; contexts compare as sets.
class SsoToken {
 public:
  using DateTime = Detail::DateTime;
  using Contexts = std::set<AuthenticationMethod>;

  SsoToken() = default;
  SsoToken(std::optional<std::string> token, DateTime issuedAt, std::shared_ptr<Contexts> contexts)
      : Token(std::move(token)), IssuedAt(issuedAt), AuthenticationContexts(std::move(contexts)) {}

  std::optional<std::string> Token;
  DateTime IssuedAt{};
  std::shared_ptr<Contexts> AuthenticationContexts;

  static std::shared_ptr<SsoToken> Parse(Detail::JsonReader& reader);
  static std::shared_ptr<SsoToken> Parse(const std::optional<std::string>& text);
  Detail::JsonFragment ToJson() const;
  // The JSON text with the token redacted.
  std::string ToString() const;
  bool Equals(const SsoToken& other) const;
  friend bool operator==(const SsoToken& a, const SsoToken& b) { return a.Equals(b); }
};

}  // namespace Qavix::Qdk::Services::Identity
