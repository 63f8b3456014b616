/*
 * Holds one verified flag, with its JSON conversion and comparison by value.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "sdk/services/identity/IdentityJson.h"

namespace Qavix::Qdk::Services::Identity {

// "verified"; a member "connected" is read and ignored.
class FacebookState {
 public:
  FacebookState() = default;
  // Explicit, so a plain bool does not convert to a state unnoticed.
  explicit FacebookState(bool verified) : Verified(verified) {}

  // Stays false when the member is missing or has no value.
  bool Verified = false;

  static std::shared_ptr<FacebookState> Parse(Detail::JsonReader& reader);
  // Null for absent or empty text, otherwise the result of the reader overload.
  static std::shared_ptr<FacebookState> Parse(const std::optional<std::string>& text);
  Detail::JsonFragment ToJson() const;
  std::string ToString() const { return ToJson().ToString(); }
  bool Equals(const FacebookState& other) const { return Verified == other.Verified; }
};

}  // namespace Qavix::Qdk::Services::Identity
