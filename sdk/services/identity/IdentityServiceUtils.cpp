#include "sdk/services/identity/IdentityServiceUtils.h"

namespace Qavix::Qdk::Services::Identity {

using Category = IdentityServiceErrorCategory;

const std::vector<std::pair<std::string, IdentityServiceErrorCategory>>& IdentityServiceUtils::IdentityServiceErrors() {
  static const std::vector<std::pair<std::string, Category>> table = {
      {"qis.request.invalidAppId", Category::InvalidAppId},
      {"qis.auth.malformed", Category::AuthMalformed},
      {"qis.auth.extLoginNotAttached", Category::ExternalLoginNotAttached},
      {"qis.auth.accountSecure", Category::Secure},
      {"qis.auth.invalidExtToken", Category::InvalidExtToken},
      {"qis.auth.codeInvalid", Category::InvalidAuthToken},
      {"qis.account.accountNotFound", Category::NotFound},
      {"qis.auth.accountInactive", Category::Inactive},
      {"qis.account.extLoginAttachedToDifferentAccount", Category::ExtLoginAttachedToDifferentAccount},
      {"d6.account.extLogin.attached.to.other.account", Category::ExtLoginAttachedToDifferentAccount},
      {"qis.account.sameProviderExtLoginAlreadyAttached", Category::AuthMethodAlreadyAttached},
      {"qis.userAccount.facebookAlreadyAttached", Category::AuthMethodAlreadyAttached},
      {"qis.server.internalError", Category::ServerInternal},
      {"qis.request.malformed", Category::MalformedRequest},
      {"qis.auth.securityChallenge", Category::SecurityChallenge},
      {"qis.qua.loginAttachedToDifferentUserAccount", Category::LoginAttachedToDifferentUserAccount},
  };
  return table;
}

const std::vector<std::pair<std::string, AuthenticationMethod>>& IdentityServiceUtils::LoginTypes() {
  static const std::vector<std::pair<std::string, AuthenticationMethod>> table = {
      {"SSO", AuthenticationMethod::QavixSso},
      {"EMAIL_UNVERIFIED", AuthenticationMethod::QavixEmailUnverified},
      {"EMAIL_AUTHCODE", AuthenticationMethod::QavixEmailAuthCode},
      {"EMAIL_PASSWORD", AuthenticationMethod::QavixEmailPassword},
      {"PHONE", AuthenticationMethod::QavixPhone},
      {"FB", AuthenticationMethod::Facebook},
      {"AGC", AuthenticationMethod::AppleGameCenter},
      {"GG", AuthenticationMethod::GooglePlayGames},
  };
  return table;
}

const std::vector<std::pair<std::string, SecurityLoginType>>& IdentityServiceUtils::SecurityChallengeLoginTypes() {
  static const std::vector<std::pair<std::string, SecurityLoginType>> table = {
      {"FB", SecurityLoginType::Facebook},
      {"EMAIL_AUTHCODE", SecurityLoginType::QavixEmailAuth},
      {"EMAIL_PASSWORD", SecurityLoginType::QavixEmailPassword},
  };
  return table;
}

IdentityServiceErrorCategory IdentityServiceUtils::CategoryOfKey(const std::string& key) {
  for (const auto& [k, c] : IdentityServiceErrors()) {
    if (k == key) return c;
  }
  return Category::Unknown;
}

std::string IdentityServiceUtils::KeyOfCategory(IdentityServiceErrorCategory category) {
  for (const auto& [k, c] : IdentityServiceErrors()) {
    if (c == category) return k;
  }
  return "unknown";
}

std::optional<AuthenticationMethod> IdentityServiceUtils::LoginTypeOf(const std::string& text) {
  for (const auto& [k, m] : LoginTypes()) {
    if (k == text) return m;
  }
  return std::nullopt;
}

std::optional<SecurityLoginType> IdentityServiceUtils::SecurityLoginTypeOf(const std::string& text) {
  for (const auto& [k, t] : SecurityChallengeLoginTypes()) {
    if (k == text) return t;
  }
  return std::nullopt;
}

std::string IdentityServiceUtils::ToServiceString(AuthenticationMethod method) {
  static const char* const names[] = {
      "SSO", "EMAIL_UNVERIFIED", "EMAIL_AUTHCODE", "EMAIL_PASSWORD", "PHONE", "FB", "AGC", "GPG"};
  const auto i = static_cast<std::int32_t>(method);
  return i >= 0 && i < 8 ? names[i] : "";
}

std::string IdentityServiceUtils::ToServiceString(SecurityLoginType type) {
  static const char* const names[] = {"EMAIL_AUTHCODE", "EMAIL_PASSWORD", "FB"};
  const auto i = static_cast<std::int32_t>(type);
  return i >= 0 && i < 3 ? names[i] : "";
}

std::string IdentityServiceUtils::ToServiceString(AdvertisementIdentitifer identifier) {
  static const char* const names[] = {"idfa", "idfv", "android_id", "goog_adv_id"};
  const auto i = static_cast<std::int32_t>(identifier);
  return i >= 0 && i < 4 ? names[i] : "";
}

Qavix::Core::Util::Snid IdentityServiceUtils::ToSnid(AuthenticationMethod method) {
  using Qavix::Core::Util::Snid;
  switch (method) {
    case AuthenticationMethod::Facebook:
      return Snid::Facebook;
    case AuthenticationMethod::AppleGameCenter:
      return Snid::AppleGameCenter;
    case AuthenticationMethod::GooglePlayGames:
      return Snid::GoogleGames;
    default:
      return Snid::EmailLogin;
  }
}

}  // namespace Qavix::Qdk::Services::Identity
