#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "sdk/services/identity/IdentityEnums.h"
#include "sdk/services/identity/IdentityJson.h"

namespace Qavix::Qdk::Services::Identity {

using IdentityJsonReader = Detail::JsonReader;
using IdentityJsonFragment = Detail::JsonFragment;

// The identity service's error: "code" (number), "category" (key text of the category table),
// "message", and "detail" (text, or any other JSON value kept as its JSON text).
class IdentityServiceError {
 public:
  IdentityServiceError() = default;
  IdentityServiceError(std::int32_t code, IdentityServiceErrorCategory category, std::optional<std::string> message,
                       std::optional<std::string> detail)
      : Code(code), Category(category), Message(std::move(message)), Detail(std::move(detail)) {}

  std::int32_t Code = 0;
  IdentityServiceErrorCategory Category = IdentityServiceErrorCategory::Unknown;
  std::optional<std::string> Message;
  std::optional<std::string> Detail;

  static std::shared_ptr<IdentityServiceError> Parse(IdentityJsonReader& reader);
  IdentityJsonFragment ToJson() const;
  std::string ToString() const;
  bool Equals(const IdentityServiceError& other) const {
    return Code == other.Code && Category == other.Category && Message == other.Message && Detail == other.Detail;
  }
  friend bool operator==(const IdentityServiceError& a, const IdentityServiceError& b) { return a.Equals(b); }
};

}  // namespace Qavix::Qdk::Services::Identity
