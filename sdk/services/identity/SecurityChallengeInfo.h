#pragma once

#include <memory>
#include <optional>
#include <string>

#include "sdk/services/identity/IdentityJson.h"

namespace Qavix::Qdk::Services::Identity {

// "facebook", "email_authcode", "email_password", each an option {"id", "label"}.
class SecurityChallengeInfo {
 public:
  class Option {
   public:
    Option() = default;
    Option(std::optional<std::string> id, std::optional<std::string> label)
        : Id(std::move(id)), Label(std::move(label)) {}
    std::optional<std::string> Id;
    std::optional<std::string> Label;
    static std::shared_ptr<Option> Parse(Detail::JsonReader& reader);
    Detail::JsonFragment ToJson() const;
    std::string ToString() const { return ToJson().ToString(); }
    bool Equals(const Option& other) const { return Id == other.Id && Label == other.Label; }
  };

  SecurityChallengeInfo() = default;
  SecurityChallengeInfo(std::shared_ptr<Option> facebook, std::shared_ptr<Option> emailAuth,
                        std::shared_ptr<Option> emailPassword)
      : FaceboookId(std::move(facebook)),
        EmailAuthId(std::move(emailAuth)),
        EmailPasswordId(std::move(emailPassword)) {}

  std::shared_ptr<Option> FaceboookId;  // spelled as the service's records spell it
  std::shared_ptr<Option> EmailAuthId;
  std::shared_ptr<Option> EmailPasswordId;

  static std::shared_ptr<SecurityChallengeInfo> Parse(Detail::JsonReader& reader);
  // Reads an object and parses its member "security_challenge_options", skipping the others.
  static std::shared_ptr<SecurityChallengeInfo> ParseUnwrapping(Detail::JsonReader& reader);
  Detail::JsonFragment ToJson() const;
  std::string ToString() const { return ToJson().ToString(); }
  bool Equals(const SecurityChallengeInfo& other) const {
    return Detail::SameRecord(FaceboookId, other.FaceboookId) && Detail::SameRecord(EmailAuthId, other.EmailAuthId) &&
           Detail::SameRecord(EmailPasswordId, other.EmailPasswordId);
  }
};

}  // namespace Qavix::Qdk::Services::Identity
