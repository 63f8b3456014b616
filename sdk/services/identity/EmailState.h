/*
 * Holds an email id with its verified and opt-in flags, converts them to and from JSON, and
 * compares them by value.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "sdk/services/identity/IdentityJson.h"

namespace Qavix::Qdk::Services::Identity {

// "id"; "verified"; "marketing_opt_in".
class EmailState {
 public:
  EmailState() = default;
  EmailState(std::optional<std::string> id, bool verified, bool marketingOptIn)
      : Id(std::move(id)), Verified(verified), MarketingOptIn(marketingOptIn) {}

  // An absent id differs from an empty one, and Equals tells them apart.
  std::optional<std::string> Id;
  bool Verified = false;
  bool MarketingOptIn = false;

  // Null when there is no object to enter; missing members keep their defaults.
  static std::shared_ptr<EmailState> Parse(Detail::JsonReader& reader);
  // Also null for absent or empty text.
  static std::shared_ptr<EmailState> Parse(const std::optional<std::string>& text);
  Detail::JsonFragment ToJson() const;
  std::string ToString() const { return ToJson().ToString(); }
  bool Equals(const EmailState& other) const {
    return Id == other.Id && Verified == other.Verified && MarketingOptIn == other.MarketingOptIn;
  }
};

}  // namespace Qavix::Qdk::Services::Identity
