#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "sdk/services/identity/IdentityEnums.h"
#include "sdk/services/identity/IdentityJson.h"

namespace Qavix::Qdk::Services::Identity {

// "token"; "issued_at" and "expires_at" (decimal text of Unix seconds); "auth_context" (wire names).
// Dates are equal when they differ by at most one second; contexts compare as sets.
class QisToken {
 public:
  using DateTime = Detail::DateTime;
  using Contexts = std::set<AuthenticationMethod>;

  QisToken() = default;
  QisToken(std::optional<std::string> token, DateTime issuedAt, DateTime expiresAt, std::shared_ptr<Contexts> contexts)
      : Token(std::move(token)),
        IssuedAt(issuedAt),
        ExpiresAt(expiresAt),
        AuthenticationContexts(std::move(contexts)) {}

  std::optional<std::string> Token;
  DateTime IssuedAt{};
  DateTime ExpiresAt{};
  std::shared_ptr<Contexts> AuthenticationContexts;

  static std::shared_ptr<QisToken> Parse(Detail::JsonReader& reader);
  static std::shared_ptr<QisToken> Parse(const std::optional<std::string>& text);
  Detail::JsonFragment ToJson() const;
  // The JSON text with the token redacted.
  std::string ToString() const;
  bool Equals(const QisToken& other) const;
  friend bool operator==(const QisToken& a, const QisToken& b) { return a.Equals(b); }
};

}  // namespace Qavix::Qdk::Services::Identity
