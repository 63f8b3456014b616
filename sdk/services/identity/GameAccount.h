#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sdk/services/common/Pid.h"
#include "sdk/services/common/Qid.h"
#include "sdk/services/common/Snid.h"
#include "sdk/services/identity/IdentityJson.h"

namespace Qavix::Qdk::Services::Identity {

// A game account: "app_id" (number), "player_id" (decimal text), "active", and "logins", an array
// of {"sn_id": number, "qid": decimal text}. Logins keep their insertion order and hold one entry
// per network; a repeated network in a reply aborts the reply.
class GameAccount {
 public:
  using LoginList = std::vector<std::pair<Qavix::Core::Util::Snid, Common::Qid>>;

  GameAccount() = default;
  GameAccount(bool active, std::int32_t appId, std::shared_ptr<LoginList> logins, Common::Pid playerId)
      : AppId(appId), PlayerId(playerId), Active(active), Logins(std::move(logins)) {}

  std::int32_t AppId = 0;
  Common::Pid PlayerId;
  bool Active = false;
  std::shared_ptr<LoginList> Logins;  // absent until read or given

  static std::shared_ptr<GameAccount> Parse(Detail::JsonReader& reader);
  static std::shared_ptr<GameAccount> Parse(const std::optional<std::string>& text);
  Detail::JsonFragment ToJson() const;
  std::string ToString() const;
  bool Equals(const GameAccount& other) const;
  friend bool operator==(const GameAccount& a, const GameAccount& b) { return a.Equals(b); }
};

}  // namespace Qavix::Qdk::Services::Identity
