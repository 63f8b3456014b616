#pragma once

#include <memory>
#include <string>

#include "sdk/services/common/Pid.h"
#include "sdk/services/identity/IdentityJson.h"

namespace Qavix::Qdk::Services::Identity {

// "game_account_id": decimal text of the player id the login is already attached to.
class AttachConflictDetails {
 public:
  AttachConflictDetails() = default;
  explicit AttachConflictDetails(Common::Pid remotePlayerId) : RemotePlayerId(remotePlayerId) {}

  Common::Pid RemotePlayerId;

  static std::shared_ptr<AttachConflictDetails> Parse(Detail::JsonReader& reader);
  Detail::JsonFragment ToJson() const;
  std::string ToString() const { return ToJson().ToString(); }
  bool Equals(const AttachConflictDetails& other) const { return RemotePlayerId == other.RemotePlayerId; }
};

}  // namespace Qavix::Qdk::Services::Identity
