#pragma once

// A logged-in player session for the loopback services: a token the server issued (valid one hour)
// for a game account whose player id is its account id.

#include <cstdint>
#include <memory>
#include <string>

#include "sdk/foundation/util/DateTime.h"
#include "sdk/services/common/ServiceSession.h"
#include "tools/loopback/ServicesServer.h"

namespace ServicesTest {

inline std::shared_ptr<Qavix::Qdk::Services::Common::ServiceSession> LoopbackSession(Loopback::ServicesServer& server,
                                                                                     std::int64_t qid) {
  namespace Common = Qavix::Qdk::Services::Common;
  const std::string token = server.IssueToken(qid, server.Now() + 3600);
  auto session = std::make_shared<Common::ServiceSession>(
      std::nullopt, Common::Qid(qid), Qavix::Core::Util::Snid::QisGameAccount, Common::Snuid(std::to_string(qid)));
  session->SetToken(token, Qavix::Core::Util::DateTime::UtcNow().AddSeconds(3600));
  session->SetPlayerId(Common::Pid(qid));
  return session;
}

}  // namespace ServicesTest
