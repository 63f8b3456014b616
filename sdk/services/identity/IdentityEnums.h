#pragma once

#include <cstdint>

namespace Qavix::Qdk::Services::Identity {

enum class AuthenticationMethod : std::int32_t {
  QavixSso = 0,
  QavixEmailUnverified = 1,
  QavixEmailAuthCode = 2,
  QavixEmailPassword = 3,
  QavixPhone = 4,
  Facebook = 5,
  AppleGameCenter = 6,
  GooglePlayGames = 7,
};

enum class SecurityLoginType : std::int32_t {
  QavixEmailAuth = 0,
  QavixEmailPassword = 1,
  Facebook = 2,
};

// Spelled as the service names it.
enum class AdvertisementIdentitifer : std::int32_t {
  Idfa = 0,
  Idfv = 1,
  AndroidId = 2,
  GoogleAdvertisingId = 3,
};

enum class IdentityServiceErrorCategory : std::int32_t {
  Unknown = 0,
  PreconditionFailure = 1,
  InvalidAppId = 2,
  AuthMalformed = 3,
  ExternalLoginNotAttached = 4,
  InvalidExtToken = 5,
  InvalidAuthToken = 6,
  Secure = 7,
  NotFound = 8,
  Inactive = 9,
  ExtLoginAttachedToDifferentAccount = 10,
  AuthMethodAlreadyAttached = 11,
  ServerInternal = 12,
  MalformedRequest = 13,
  RequestParseException = 14,
  SecurityChallenge = 15,
  LoginAttachedToDifferentUserAccount = 16,
  NoConnection = 17,
};

}  // namespace Qavix::Qdk::Services::Identity
