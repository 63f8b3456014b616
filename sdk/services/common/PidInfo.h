/*
 * Pairs a player id with its network; equality needs both parts to match, so pid 7 on two networks
 * gives two unequal values.
 */
#pragma once

#include <string>

#include "sdk/services/common/Pid.h"
#include "sdk/services/common/Snid.h"

namespace Qavix::Qdk::Services::Common {

// A player id tied to its network.
struct PidInfo {
  PidInfo() = default;
  PidInfo(Qavix::Core::Util::Snid snid, Pid playerId) : Snid(snid), PlayerId(playerId) {}

  // The field has the name of its type, so the type must be written with its namespace.
  Qavix::Core::Util::Snid Snid{};
  Pid PlayerId;

  std::string ToString() const {
    return "snid = " + Qavix::Core::Util::SnidName(Snid) + ", pid = " + PlayerId.ToString();
  }
  friend bool operator==(const PidInfo& a, const PidInfo& b) { return a.Snid == b.Snid && a.PlayerId == b.PlayerId; }
};

}  // namespace Qavix::Qdk::Services::Common
