#pragma once

#include <string>

#include "sdk/services/common/Qid.h"
#include "sdk/services/common/Snid.h"

namespace Qavix::Qdk::Services::Common {

// An account id tied to its network.
struct QidInfo {
  QidInfo() = default;
  QidInfo(Qavix::Core::Util::Snid snid, Common::Qid qid) : Snid(snid), Qid(qid) {}

  Qavix::Core::Util::Snid Snid{};
  Common::Qid Qid;

  std::string ToString() const { return "snid = " + Qavix::Core::Util::SnidName(Snid) + ", qid = " + Qid.ToString(); }
  friend bool operator==(const QidInfo& a, const QidInfo& b) { return a.Snid == b.Snid && a.Qid == b.Qid; }
};

}  // namespace Qavix::Qdk::Services::Common
